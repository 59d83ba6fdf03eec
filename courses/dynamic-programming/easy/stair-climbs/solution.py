def stair_climbs(n):
    before, ways = 0, 1          # ways(-1) taken as 0, ways(0) = 1
    for _ in range(n):
        before, ways = ways, before + ways
    return ways


# --- tests ---
from itertools import product

assert stair_climbs(4) == 5
assert stair_climbs(7) == 21
assert stair_climbs(0) == 1
assert stair_climbs(1) == 1
assert stair_climbs(2) == 2
assert stair_climbs(80) == 37889062373143906


def brute(n):
    # every sequence of strides 1/2 of any length up to n, counted if it sums to n
    return sum(1 for k in range(n + 1) for seq in product((1, 2), repeat=k) if sum(seq) == n)


assert all(stair_climbs(n) == brute(n) for n in range(0, 13))
