def leaders(values):
    result = []
    best = float("-inf")
    for v in reversed(values):
        if v > best:
            result.append(v)
            best = v
    result.reverse()
    return result


# --- tests ---
assert leaders([16, 17, 4, 3, 5, 2]) == [17, 5, 2]
assert leaders([7, 7, 7]) == [7]
assert leaders([]) == []
assert leaders([-5]) == [-5]
assert leaders([1, 2, 3]) == [3]
assert leaders([3, 2, 1]) == [3, 2, 1]
