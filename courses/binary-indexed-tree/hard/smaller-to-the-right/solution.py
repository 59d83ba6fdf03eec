def smaller_to_the_right(nums):
    ranks = {v: i + 1 for i, v in enumerate(sorted(set(nums)))}
    m = len(ranks)
    tree = [0] * (m + 1)
    counts = [0] * len(nums)
    for i in range(len(nums) - 1, -1, -1):
        r = ranks[nums[i]]
        j, total = r - 1, 0
        while j > 0:
            total += tree[j]
            j -= j & -j
        counts[i] = total
        while r <= m:
            tree[r] += 1
            r += r & -r
    return counts


# --- tests ---
assert smaller_to_the_right([5, 2, 6, 1]) == [2, 1, 1, 0]
assert smaller_to_the_right([-1, -1]) == [0, 0]
assert smaller_to_the_right([7]) == [0]
assert smaller_to_the_right([4, 3, 2, 1]) == [3, 2, 1, 0]
assert smaller_to_the_right([1, 9, 7, 8, 5]) == [0, 3, 1, 1, 0]
