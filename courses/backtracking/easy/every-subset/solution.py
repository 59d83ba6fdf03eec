def every_subset(nums):
    out, path = [], []

    def go(start):
        out.append(path[:])
        for i in range(start, len(nums)):
            path.append(nums[i])
            go(i + 1)
            path.pop()

    go(0)
    return out


# --- tests ---
assert every_subset([8, -3, 5]) == [[], [8], [8, -3], [8, -3, 5], [8, 5], [-3], [-3, 5], [5]]
assert every_subset([11]) == [[], [11]]
assert every_subset([]) == [[]]

# Twelve values: 4096 different subsets, each keeping the input order.
nums = [40, -7, 13, 0, -50, 22, 9, -1, 35, 6, -28, 17]
subsets = every_subset(nums)
assert len(subsets) == 4096 and len({tuple(x) for x in subsets}) == 4096
assert all(sorted(x, key=nums.index) == x for x in subsets)
