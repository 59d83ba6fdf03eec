import heapq


def best_capital(k, w, gain, need):
    order = sorted(zip(need, gain))
    ready = []
    i = 0
    for _ in range(k):
        while i < len(order) and order[i][0] <= w:
            heapq.heappush(ready, -order[i][1])
            i += 1
        if not ready:
            break
        w -= heapq.heappop(ready)
    return w


# --- tests ---
import random

assert best_capital(2, 1, [4, 2, 7, 3], [0, 1, 6, 3]) == 8
assert best_capital(4, 2, [3, 1, 6], [2, 9, 5]) == 12
for k, w, gain, need, final in [
    (1, 0, [5], [1], 0),               # nothing affordable: capital unchanged
    (5, 10, [1, 1], [0, 0], 12),       # k larger than n: each project only once
    (3, 0, [2, 3, 4], [0, 2, 5], 9),   # each gain unlocks the next project
    (1, 4, [0, 9], [4, 4], 13),        # a zero-gain project is a waste of a pick
    (2, 3, [2, 5], [3, 3], 10),        # need equal to the capital is affordable
]:
    assert best_capital(k, w, gain, need) == final, (k, w, gain, need)


def best_capital_search(k, w, gain, need):
    # every order of distinct affordable projects, at most k of them
    def go(w, used, left):
        best = w
        if left:
            for i in range(len(gain)):
                if i not in used and need[i] <= w:
                    best = max(best, go(w + gain[i], used | {i}, left - 1))
        return best

    return go(w, frozenset(), k)


rng = random.Random(61)
for _ in range(300):
    n = rng.randint(1, 5)
    gain = [rng.randint(0, 6) for _ in range(n)]
    need = [rng.randint(0, 10) for _ in range(n)]
    k, w = rng.randint(1, 6), rng.randint(0, 4)
    assert best_capital(k, w, gain, need) == best_capital_search(k, w, gain, need), (k, w, gain, need)
