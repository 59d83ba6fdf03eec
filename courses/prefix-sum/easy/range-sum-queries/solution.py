from itertools import accumulate


def range_sums(nums, queries):
    prefix = [0] + list(accumulate(nums))
    return [prefix[j + 1] - prefix[i] for i, j in queries]


# --- tests ---
assert range_sums([-2, 0, 3, -5, 2, -1], [(0, 2), (2, 5), (0, 5)]) == [1, -1, -3]
assert range_sums([7], [(0, 0)]) == [7]
assert range_sums([1, 2, 3], []) == []
assert range_sums([5, 5, 5], [(1, 1), (0, 2), (2, 2)]) == [5, 15, 5]
