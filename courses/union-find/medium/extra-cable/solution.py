def extra_cable(cables):
    parent = list(range(len(cables) + 1))

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for a, b in cables:
        ra, rb = find(a), find(b)
        if ra == rb:
            return [a, b]
        parent[ra] = rb
    return None


# --- tests ---
import random

assert extra_cable([[2, 4], [1, 4], [3, 1], [2, 1]]) == [2, 1]
assert extra_cable([[1, 5], [5, 3], [3, 2], [2, 5], [4, 1]]) == [2, 5]
for cables, cable in [
    ([[3, 1], [2, 3], [1, 2]], [1, 2]),                   # the whole network is the ring
    ([[1, 2], [2, 3], [3, 4], [4, 5], [5, 1]], [5, 1]),
]:
    assert extra_cable(cables) == cable, cables


def last_removable(cables):
    n = len(cables)

    def is_tree(rest):
        seen, stack = {1}, [1]
        while stack:
            u = stack.pop()
            for a, b in rest:
                for x, y in ((a, b), (b, a)):
                    if x == u and y not in seen:
                        seen.add(y)
                        stack.append(y)
        return len(seen) == n

    for i in range(n - 1, -1, -1):
        if is_tree(cables[:i] + cables[i + 1:]):
            return cables[i]


rng = random.Random(684)
for _ in range(300):
    n = rng.randint(3, 8)
    tree = [[rng.randint(1, v - 1), v] for v in range(2, n + 1)]
    extra = rng.choice([[a, b] for a in range(1, n + 1) for b in range(a + 1, n + 1)
                        if [a, b] not in tree and [b, a] not in tree])
    cables = tree + [extra]
    rng.shuffle(cables)
    assert extra_cable(cables) == last_removable(cables), cables
