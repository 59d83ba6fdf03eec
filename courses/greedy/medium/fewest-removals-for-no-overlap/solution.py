def fewest_removals(intervals):
    kept = 0
    last_end = float("-inf")
    for start, end in sorted(intervals, key=lambda iv: iv[1]):
        if start >= last_end:
            kept += 1
            last_end = end
    return len(intervals) - kept


# --- tests ---
assert fewest_removals([[1, 2], [2, 3], [3, 4], [1, 3]]) == 1
assert fewest_removals([[1, 2], [1, 2], [1, 2]]) == 2
assert fewest_removals([[1, 2], [2, 3]]) == 0
assert fewest_removals([[1, 100], [2, 3], [3, 4], [4, 5]]) == 1
assert fewest_removals([[5, 6]]) == 0
