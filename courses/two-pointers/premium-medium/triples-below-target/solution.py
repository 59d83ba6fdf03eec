def triples_below(nums, target):
    nums = sorted(nums)
    n = len(nums)
    count = 0
    for i in range(n - 2):
        lo, hi = i + 1, n - 1
        while lo < hi:
            if nums[i] + nums[lo] + nums[hi] < target:
                count += hi - lo
                lo += 1
            else:
                hi -= 1
    return count


# --- tests ---
assert triples_below([-2, 0, 1, 3], 2) == 2
assert triples_below([0, 0, 0], 0) == 0
assert triples_below([], 5) == 0
assert triples_below([1, 1, 1, 1], 4) == 4
assert triples_below([3, 1, 0, -2], 2) == 2
