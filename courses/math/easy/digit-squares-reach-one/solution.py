def reaches_one(n):
    seen = set()
    while n != 1 and n not in seen:
        seen.add(n)
        total = 0
        while n:
            n, digit = divmod(n, 10)
            total += digit * digit
        n = total
    return n == 1


# --- tests ---
cases = [(7, True), (15, False), (1, True), (100, True), (44, True), (4, False), (2, False),
         (10 ** 12, True), (999999999999, False)]
for n, expected in cases:
    assert reaches_one(n) is expected, n


# Cross-check: walk a fixed, generous number of steps (every walk settles within a few dozen).
def brute(n):
    for _ in range(1000):
        n = sum(int(c) ** 2 for c in str(n))
    return n == 1


assert all(reaches_one(n) == brute(n) for n in range(1, 1500))

# Known count: 20 numbers from 1 to 100 reach 1 (1, 7, 10, 13, 19, 23, ..., 97, 100).
assert sum(reaches_one(n) for n in range(1, 101)) == 20
