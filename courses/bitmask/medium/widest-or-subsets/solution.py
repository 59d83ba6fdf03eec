def widest_or_subsets(nums):
    target = 0
    for x in nums:
        target |= x
    n = len(nums)
    or_of = [0] * (1 << n)
    count = 0
    for mask in range(1, 1 << n):
        low = mask & -mask
        or_of[mask] = or_of[mask ^ low] | nums[low.bit_length() - 1]
        if or_of[mask] == target:
            count += 1
    return count


# --- tests ---
assert widest_or_subsets([3, 1]) == 2
assert widest_or_subsets([2, 2, 2]) == 7
assert widest_or_subsets([3, 2, 1, 5]) == 6
assert widest_or_subsets([8]) == 1
