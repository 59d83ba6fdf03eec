MOD = 10 ** 9 + 7


def orders_giving_same_tree(order):
    n = len(order)
    pascal = [[1] * (i + 1) for i in range(n + 1)]
    for i in range(2, n + 1):
        for j in range(1, i):
            pascal[i][j] = (pascal[i - 1][j - 1] + pascal[i - 1][j]) % MOD

    root = order[0]
    left, right = {}, {}
    for v in order[1:]:
        node = root
        while True:
            side = left if v < node else right
            if node in side:
                node = side[node]
            else:
                side[node] = v
                break

    size, ways = {}, {}
    for v in reversed(order):          # children were inserted after their parents
        l, r = left.get(v), right.get(v)
        sl, sr = size.get(l, 0), size.get(r, 0)
        size[v] = sl + sr + 1
        ways[v] = pascal[sl + sr][sl] * ways.get(l, 1) % MOD * ways.get(r, 1) % MOD
    return (ways[root] - 1) % MOD


# --- tests ---
import random
from itertools import permutations


def builds(seq):
    root = None
    for v in seq:
        if root is None:
            root = [v, None, None]
            continue
        node = root
        while True:
            side = 1 if v < node[0] else 2
            if node[side] is None:
                node[side] = [v, None, None]
                break
            node = node[side]

    def canon(node):
        return None if node is None else (node[0], canon(node[1]), canon(node[2]))

    return canon(root)


def brute(order):
    target = builds(order)
    return sum(builds(p) == target for p in permutations(order)) - 1


cases = [([4, 2, 1, 3, 6, 5, 7], 79), ([5, 8, 2, 9, 1, 6], 19), ([2, 7, 5, 6], 0), ([3, 2, 1], 0), ([1], 0), ([5, 4, 8], 1)]
for order, expected in cases:
    assert orders_giving_same_tree(order) == expected, order

rng = random.Random(1569)
for _ in range(60):
    order = rng.sample(range(1, 30), rng.randint(1, 7))
    assert orders_giving_same_tree(order) == brute(order), order

# A chain of 1500 values: exactly one order builds it.
assert orders_giving_same_tree(list(range(1, 1501))) == 0
