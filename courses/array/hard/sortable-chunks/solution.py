def sortable_chunks(nums):
    n = len(nums)
    suf = [0] * n
    low = float("inf")
    for i in range(n - 1, -1, -1):
        low = min(low, nums[i])
        suf[i] = low
    pieces, high = 1, float("-inf")
    for i in range(n - 1):
        high = max(high, nums[i])
        if high <= suf[i + 1]:
            pieces += 1
    return pieces


# --- tests ---
assert sortable_chunks([2, 1, 3, 4, 4]) == 4
assert sortable_chunks([5, 4, 3, 2, 1]) == 1
assert sortable_chunks([7]) == 1
assert sortable_chunks([1, 1, 1]) == 3
assert sortable_chunks([1, 0, 1, 3, 2]) == 3
assert sortable_chunks([0, 1, 2, 3]) == 4
