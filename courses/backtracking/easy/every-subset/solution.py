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
assert sorted(every_subset([1, 2, 3])) == [[], [1], [1, 2], [1, 2, 3], [1, 3], [2], [2, 3], [3]]
assert sorted(every_subset([0])) == [[], [0]]
assert every_subset([]) == [[]]
assert len(every_subset(list(range(10)))) == 1024
