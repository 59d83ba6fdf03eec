from collections import Counter


def matching_pairs(grid):
    rows = Counter(tuple(row) for row in grid)
    return sum(rows[col] for col in zip(*grid))


# --- tests ---
assert matching_pairs([[3, 2, 1], [1, 7, 6], [2, 7, 7]]) == 1
assert matching_pairs([[3, 1, 2, 2], [1, 4, 4, 5], [2, 4, 2, 2], [2, 4, 2, 2]]) == 3
assert matching_pairs([[5]]) == 1
assert matching_pairs([[1, 1], [1, 1]]) == 4
