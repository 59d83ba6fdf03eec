def rising_with_small_steps(nums, k):
    size = max(nums) + 1
    tree = [0] * (2 * size)

    def query(lo, hi):
        best = 0
        lo += size
        hi += size
        while lo < hi:
            if lo & 1:
                best = max(best, tree[lo])
                lo += 1
            if hi & 1:
                hi -= 1
                best = max(best, tree[hi])
            lo //= 2
            hi //= 2
        return best

    answer = 0
    for x in nums:
        length = 1 + query(max(0, x - k), x)
        answer = max(answer, length)
        p = x + size
        if tree[p] < length:
            tree[p] = length
            while p > 1:
                p //= 2
                tree[p] = max(tree[2 * p], tree[2 * p + 1])
    return answer


# --- tests ---
assert rising_with_small_steps([4, 2, 1, 4, 3, 4, 5, 8, 15], 3) == 5
assert rising_with_small_steps([7, 4, 5, 1, 8, 12, 4, 7], 5) == 4
assert rising_with_small_steps([1, 5], 1) == 1
assert rising_with_small_steps([3], 1) == 1
assert rising_with_small_steps([2, 2, 2], 5) == 1
