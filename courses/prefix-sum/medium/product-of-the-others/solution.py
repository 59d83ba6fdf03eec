def product_of_others(nums):
    n = len(nums)
    out = [1] * n
    left = 1
    for i in range(n):
        out[i] = left
        left *= nums[i]
    right = 1
    for i in range(n - 1, -1, -1):
        out[i] *= right
        right *= nums[i]
    return out


# --- tests ---
assert product_of_others([1, 2, 3, 4]) == [24, 12, 8, 6]
assert product_of_others([-1, 1, 0, -3, 3]) == [0, 0, 9, 0, 0]
assert product_of_others([0, 0]) == [0, 0]
assert product_of_others([2, 5]) == [5, 2]
