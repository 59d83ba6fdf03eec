def fewest_jumps(reach):
    jumps = 0
    end = 0
    far = 0
    for i in range(len(reach) - 1):
        far = max(far, i + reach[i])
        if i == end:
            jumps += 1
            end = far
    return jumps


# --- tests ---
assert fewest_jumps([2, 3, 1, 1, 4]) == 2
assert fewest_jumps([2, 3, 0, 1, 4]) == 2
assert fewest_jumps([0]) == 0
assert fewest_jumps([1, 1, 1, 1]) == 3
assert fewest_jumps([10, 1, 1, 1]) == 1
