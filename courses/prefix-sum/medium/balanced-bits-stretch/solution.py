def balanced_stretch(bits):
    first = {0: -1}
    balance = 0
    best = 0
    for i, b in enumerate(bits):
        balance += 1 if b else -1
        if balance in first:
            best = max(best, i - first[balance])
        else:
            first[balance] = i
    return best


# --- tests ---
import random

cases = [([1, 1, 0, 1, 0, 0, 0], 6), ([0, 1, 0, 1], 4), ([1, 1, 1], 0), ([1, 0], 2), ([1, 0, 1, 0, 1, 0], 6), ([0], 0)]
for bits, expected in cases:
    assert balanced_stretch(bits) == expected, bits

rng = random.Random(525)
for _ in range(300):
    bits = [rng.randint(0, 1) for _ in range(rng.randint(1, 14))]
    brute = max([j - i for i in range(len(bits)) for j in range(i + 1, len(bits) + 1)
                 if 2 * sum(bits[i:j]) == j - i], default=0)
    assert balanced_stretch(bits) == brute, bits

assert balanced_stretch([0, 1] * 60000) == 120000
