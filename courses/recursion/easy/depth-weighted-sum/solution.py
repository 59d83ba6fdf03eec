def depth_weighted_sum(items, depth=1):
    total = 0
    for item in items:
        if isinstance(item, list):
            total += depth_weighted_sum(item, depth + 1)
        else:
            total += item * depth
    return total


# --- tests ---
assert depth_weighted_sum([3, [5, 2], [[4]]]) == 29
assert depth_weighted_sum([[-2, [7]], 6]) == 23
assert depth_weighted_sum([[], [[]]]) == 0
assert depth_weighted_sum([]) == 0
assert depth_weighted_sum([-3, [[-1]]]) == -6

# Sixty levels deep: the value at the bottom counts sixty times.
deep = [9]
for _ in range(59):
    deep = [deep]
assert depth_weighted_sum(deep) == 9 * 60
