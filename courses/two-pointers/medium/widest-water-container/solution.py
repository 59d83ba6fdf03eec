def most_water(heights):
    lo, hi = 0, len(heights) - 1
    best = 0
    while lo < hi:
        best = max(best, min(heights[lo], heights[hi]) * (hi - lo))
        if heights[lo] < heights[hi]:
            lo += 1
        else:
            hi -= 1
    return best


# --- tests ---
assert most_water([1, 8, 6, 2, 5, 4, 8, 3, 7]) == 49
assert most_water([1, 1]) == 1
assert most_water([0, 0, 0]) == 0
assert most_water([1, 2, 4, 3]) == 4
assert most_water([2, 3, 10, 5, 7, 8, 9]) == 36
