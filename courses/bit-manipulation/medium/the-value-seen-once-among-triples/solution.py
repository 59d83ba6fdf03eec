def seen_once(nums):
    result = 0
    for bit in range(32):
        count = sum(((x & 0xFFFFFFFF) >> bit) & 1 for x in nums)
        if count % 3:
            result |= 1 << bit
    if result >= 1 << 31:
        result -= 1 << 32
    return result


# --- tests ---
assert seen_once([2, 2, 3, 2]) == 3
assert seen_once([0, 1, 0, 1, 0, 1, -99]) == -99
assert seen_once([7]) == 7
assert seen_once([-2 ** 31, 5, 5, 5]) == -2 ** 31
assert seen_once([2 ** 31 - 1, -1, -1, -1]) == 2 ** 31 - 1
