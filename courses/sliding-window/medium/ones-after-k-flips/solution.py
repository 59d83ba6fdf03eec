def ones_after_flips(bits, k):
    left = zeros = best = 0
    for right, b in enumerate(bits):
        if b == 0:
            zeros += 1
        while zeros > k:
            if bits[left] == 0:
                zeros -= 1
            left += 1
        best = max(best, right - left + 1)
    return best


# --- tests ---
assert ones_after_flips([1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0], 2) == 6
assert ones_after_flips([0, 0, 1, 1], 0) == 2
assert ones_after_flips([0, 0, 0], 3) == 3
assert ones_after_flips([0], 0) == 0
