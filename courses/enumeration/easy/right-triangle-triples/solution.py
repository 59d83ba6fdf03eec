from math import isqrt


def right_triples(n):
    count = 0
    for a in range(1, n + 1):
        for b in range(1, n + 1):
            s = a * a + b * b
            c = isqrt(s)
            if c <= n and c * c == s:
                count += 1
    return count


# --- tests ---
assert right_triples(13) == 6
assert right_triples(4) == 0
assert right_triples(15) == 8
assert right_triples(1) == 0
assert right_triples(17) == 10


def brute(n):
    # All three values tried directly.
    squares = {c * c for c in range(1, n + 1)}
    return sum(1 for a in range(1, n + 1) for b in range(1, n + 1) if a * a + b * b in squares)


for n in (30, 100, 400):
    assert right_triples(n) == brute(n), n
