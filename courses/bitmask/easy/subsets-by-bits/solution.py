def subsets_by_bits(nums):
    n = len(nums)
    return [[nums[i] for i in range(n) if mask >> i & 1] for mask in range(1 << n)]


# --- tests ---
assert subsets_by_bits([1, 2, 3]) == [[], [1], [2], [1, 2], [3], [1, 3], [2, 3], [1, 2, 3]]
assert subsets_by_bits([0]) == [[], [0]]
assert subsets_by_bits([]) == [[]]
assert len(subsets_by_bits(list(range(10)))) == 1024
