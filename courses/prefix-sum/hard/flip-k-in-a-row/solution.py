def flips_k_in_a_row(bits, k):
    n = len(bits)
    ends = [0] * (n + 1)
    active = flips = 0
    for i in range(n):
        active -= ends[i]
        if (bits[i] + active) % 2 == 0:
            if i + k > n:
                return -1
            flips += 1
            active += 1
            ends[i + k] += 1
    return flips


# --- tests ---
import random
from itertools import product


def brute(bits, k):
    # each window is used at most once (twice cancels); try every set of windows
    n, best = len(bits), -1
    for choice in product((0, 1), repeat=n - k + 1):
        b = list(bits)
        for start, use in enumerate(choice):
            if use:
                for j in range(start, start + k):
                    b[j] ^= 1
        if all(b) and (best < 0 or sum(choice) < best):
            best = sum(choice)
    return best


cases = [([1, 0, 0, 1, 1], 2, 1), ([0, 1, 1], 3, -1), ([0, 1, 1, 0, 1, 0, 0, 1], 4, 3), ([1], 1, 0),
         ([1, 0, 1, 0], 1, 2)]
for bits, k, expected in cases:
    assert flips_k_in_a_row(bits, k) == expected, (bits, k)

rng = random.Random(995)
for _ in range(200):
    n = rng.randint(1, 9)
    bits = [rng.randint(0, 1) for _ in range(n)]
    k = rng.randint(1, n)
    assert flips_k_in_a_row(bits, k) == brute(bits, k), (bits, k)

# Longest inputs: single-bit flips everywhere, or one flip of the whole list.
assert flips_k_in_a_row([0] * 100000, 1) == 100000 and flips_k_in_a_row([0] * 100000, 100000) == 1
