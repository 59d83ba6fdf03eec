def pool_sums(pool, target):
    items = sorted(pool)
    out, path = [], []

    def go(start, remaining):
        if remaining == 0:
            out.append(path[:])
            return
        for i in range(start, len(items)):
            if i > start and items[i] == items[i - 1]:
                continue
            if items[i] > remaining:
                break
            path.append(items[i])
            go(i + 1, remaining - items[i])
            path.pop()

    go(0, target)
    return out


# --- tests ---
import random

assert pool_sums([4, 1, 3, 1, 2, 4], 6) == [[1, 1, 4], [1, 2, 3], [2, 4]]
assert pool_sums([5, 5, 5], 10) == [[5, 5]]
assert pool_sums([7, 9], 3) == []
assert pool_sums([2, 6, 2, 3, 6, 1], 8) == [[1, 2, 2, 3], [2, 6]]
assert pool_sums([36], 36) == [[36]]
assert pool_sums([3, 3], 9) == []
# Sixty items that all share one value: a single answer, found without trying every copy.
assert pool_sums([1] * 60, 36) == [[1] * 36]


def count_by_table(limit, copies, target):
    # Ways to write target as a sum of values 1..limit, each used at most `copies` times.
    ways = [1] + [0] * target
    for v in range(1, limit + 1):
        ways = [sum(ways[t - k * v] for k in range(copies + 1) if t - k * v >= 0)
                for t in range(target + 1)]
    return ways[target]


big = pool_sums(list(range(1, 46)) * 2, 36)
assert len(big) == count_by_table(45, 2, 36) and all(sum(c) == 36 for c in big)
assert big == sorted(big)


def brute(pool, target):
    # Every subset of positions whose values hit the target, as sorted value lists.
    n = len(pool)
    found = set()
    for mask in range(1 << n):
        chosen = sorted(pool[i] for i in range(n) if mask >> i & 1)
        if sum(chosen) == target:
            found.add(tuple(chosen))
    return sorted(list(t) for t in found)


rng = random.Random(4471)
for _ in range(300):
    pool = [rng.randint(1, 6) for _ in range(rng.randint(1, 9))]
    target = rng.randint(1, 15)
    assert pool_sums(pool, target) == brute(pool, target), (pool, target)
