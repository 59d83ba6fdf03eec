def unpaired(nums):
    acc = 0
    for x in nums:
        acc ^= x
    return acc


# --- tests ---
assert unpaired([4, 1, 2, 1, 2]) == 4
assert unpaired([-3]) == -3
assert unpaired([0, 7, 7]) == 0
assert unpaired([-1, 5, -1]) == 5
