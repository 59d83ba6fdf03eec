def longest_run(nums):
    present = set(nums)
    best = 0
    for x in present:
        if x - 1 not in present:
            y = x
            while y + 1 in present:
                y += 1
            best = max(best, y - x + 1)
    return best


# --- tests ---
assert longest_run([100, 4, 200, 1, 3, 2]) == 4
assert longest_run([0, 3, 7, 2, 5, 8, 4, 6, 0, 1]) == 9
assert longest_run([]) == 0
assert longest_run([5, 5, 5]) == 1
assert longest_run([-2, -1, 1, 2, 3]) == 3
