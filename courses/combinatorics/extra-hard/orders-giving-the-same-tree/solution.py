MOD = 10 ** 9 + 7


def orders_giving_same_tree(order):
    n = len(order)
    pascal = [[1] * (i + 1) for i in range(n + 1)]
    for i in range(2, n + 1):
        for j in range(1, i):
            pascal[i][j] = (pascal[i - 1][j - 1] + pascal[i - 1][j]) % MOD

    def ways(seq):
        if len(seq) <= 2:
            return 1
        root = seq[0]
        left = [v for v in seq if v < root]
        right = [v for v in seq if v > root]
        return pascal[len(left) + len(right)][len(left)] * ways(left) % MOD * ways(right) % MOD

    return (ways(order) - 1) % MOD


# --- tests ---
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


assert orders_giving_same_tree([2, 1, 3]) == 1
assert orders_giving_same_tree([3, 4, 5, 1, 2]) == 5
assert orders_giving_same_tree([1, 2, 3]) == 0
assert orders_giving_same_tree([1]) == 0
base = [4, 2, 6, 1, 3, 5]
assert orders_giving_same_tree(base) == sum(builds(p) == builds(base) for p in permutations(base)) - 1
