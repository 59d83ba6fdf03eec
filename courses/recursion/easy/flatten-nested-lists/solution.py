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
assert flatten([8, [[3], 0, [5, [9]]], 4]) == [8, 3, 0, 5, 9, 4]
assert flatten([[], [[]], 6]) == [6]
assert flatten([]) == []
assert flatten([[[[7]]]]) == [7]

# The order is the reading order of the written-out list, also at depth 120.
deep = [1]
for level in range(2, 121):
    deep = [level, deep, -level]
assert flatten(deep) == list(range(120, 1, -1)) + [1] + [-x for x in range(2, 121)]
