def flatten(nested):
    out = []

    def walk(items):
        for item in items:
            if isinstance(item, list):
                walk(item)
            else:
                out.append(item)

    walk(nested)
    return out


# --- tests ---
assert flatten([1, [2, [3, 4]], 5]) == [1, 2, 3, 4, 5]
assert flatten([[], [[]], 6]) == [6]
assert flatten([]) == []
assert flatten([[[[7]]]]) == [7]
