def subsets_by_bits(nums):
    n = len(nums)
    return [[nums[i] for i in range(n) if mask >> i & 1] for mask in range(1 << n)]


# --- tests ---
from itertools import combinations

assert subsets_by_bits([7, -2, 5]) == [[], [7], [-2], [7, -2], [5], [7, 5], [-2, 5], [7, -2, 5]]
assert subsets_by_bits([]) == [[]]
assert subsets_by_bits([0]) == [[], [0]]
nums = [3, 1, 4, 9, 2, 6]
listed = subsets_by_bits(nums)
assert len(listed) == 64
assert sorted(map(tuple, listed)) == sorted(c for k in range(7) for c in combinations(nums, k))
