def depth_weighted_sum(items, depth=1):
    total = 0
    for item in items:
        if isinstance(item, list):
            total += depth_weighted_sum(item, depth + 1)
        else:
            total += item * depth
    return total


# --- tests ---
assert depth_weighted_sum([[1, 1], 2, [1, 1]]) == 10
assert depth_weighted_sum([1, [4, [6]]]) == 27
assert depth_weighted_sum([]) == 0
assert depth_weighted_sum([[[]]]) == 0
assert depth_weighted_sum([-3, [[-1]]]) == -6
