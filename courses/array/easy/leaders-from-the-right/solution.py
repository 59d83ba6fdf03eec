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
assert leaders([12, 3, 15, 7, 11, 4, 8]) == [15, 11, 8]
assert leaders([6, 9, 9, 2]) == [9, 2]
assert leaders([4, 4, 4]) == [4]
assert leaders([]) == []
assert leaders([-5]) == [-5]
assert leaders([1, 2, 3]) == [3]
assert leaders([3, 2, 1]) == [3, 2, 1]
