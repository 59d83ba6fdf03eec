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
import random

assert ones_after_flips([0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1], 2) == 6
assert ones_after_flips([1, 0, 1, 1, 0], 0) == 2
assert ones_after_flips([0, 0, 0], 3) == 3
assert ones_after_flips([0], 0) == 0
assert ones_after_flips([1, 1, 1], 0) == 3
assert ones_after_flips([0, 1, 0], 5) == 3          # k above the number of zeros


def brute(bits, k):
    return max([j - i for i in range(len(bits)) for j in range(i + 1, len(bits) + 1)
                if bits[i:j].count(0) <= k], default=0)


rng = random.Random(371)
for _ in range(400):
    bits = [rng.randint(0, 1) for _ in range(rng.randint(1, 12))]
    k = rng.randint(0, 4)
    assert ones_after_flips(bits, k) == brute(bits, k), (bits, k)
