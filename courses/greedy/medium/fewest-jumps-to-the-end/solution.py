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
import random

assert fewest_jumps([3, 1, 4, 1, 1, 1, 2, 1]) == 3
assert fewest_jumps([2, 0, 2, 0, 1]) == 2
assert fewest_jumps([6]) == 0
assert fewest_jumps([1, 1, 1, 1]) == 3
assert fewest_jumps([10, 1, 1, 1]) == 1
assert fewest_jumps([1, 2]) == 1


def jumps_by_dp(reach):
    inf = float("inf")
    best = [0] + [inf] * (len(reach) - 1)
    for i in range(len(reach)):
        for j in range(i + 1, min(len(reach), i + reach[i] + 1)):
            best[j] = min(best[j], best[i] + 1)
    return best[-1]


rng = random.Random(8)
checked = 0
while checked < 300:
    reach = [rng.randint(0, 4) for _ in range(rng.randint(1, 10))]
    expected = jumps_by_dp(reach)
    if expected == float("inf"):
        continue                      # the statement promises a reachable end
    assert fewest_jumps(reach) == expected, reach
    checked += 1
