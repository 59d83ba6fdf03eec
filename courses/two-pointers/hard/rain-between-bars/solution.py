def rain_between(heights):
    lo, hi = 0, len(heights) - 1
    left_max = right_max = 0
    water = 0
    while lo < hi:
        if heights[lo] < heights[hi]:
            left_max = max(left_max, heights[lo])
            water += left_max - heights[lo]
            lo += 1
        else:
            right_max = max(right_max, heights[hi])
            water += right_max - heights[hi]
            hi -= 1
    return water


# --- tests ---
assert rain_between([0, 1, 0, 2, 1, 0, 1, 3, 2, 1, 2, 1]) == 6
assert rain_between([4, 2, 0, 3, 2, 5]) == 9
assert rain_between([]) == 0
assert rain_between([3]) == 0
assert rain_between([1, 2, 3, 2, 1]) == 0
assert rain_between([5, 0, 0, 5]) == 10
