def all_orderings(nums):
    nums = list(nums)
    out = []

    def build(i):
        if i == len(nums):
            out.append(nums[:])
            return
        for j in range(i, len(nums)):
            nums[i], nums[j] = nums[j], nums[i]
            build(i + 1)
            nums[i], nums[j] = nums[j], nums[i]

    build(0)
    return out


# --- tests ---
assert sorted(all_orderings([1, 2, 3])) == [[1, 2, 3], [1, 3, 2], [2, 1, 3], [2, 3, 1], [3, 1, 2], [3, 2, 1]]
assert all_orderings([]) == [[]]
assert all_orderings([9]) == [[9]]
assert len({tuple(p) for p in all_orderings(range(6))}) == 720
