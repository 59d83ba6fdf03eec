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


def _slow(bits, k):
    from itertools import product
    n = len(bits)
    best = -1
    for choice in product((0, 1), repeat=n - k + 1):
        b = list(bits)
        for start, use in enumerate(choice):
            if use:
                for j in range(start, start + k):
                    b[j] ^= 1
        if all(b) and (best < 0 or sum(choice) < best):
            best = sum(choice)
    return best


# --- tests ---
assert flips_k_in_a_row([0, 1, 0], 1) == 2
assert flips_k_in_a_row([1, 1, 0], 2) == -1
assert flips_k_in_a_row([0, 0, 0, 1, 0, 1, 1, 0], 3) == 3
assert flips_k_in_a_row([1], 1) == 0
sample = [0, 1, 1, 0, 0, 1, 0, 0, 1]
assert all(flips_k_in_a_row(sample, k) == _slow(sample, k) for k in range(1, 6))
