def stacking_blocks(blocks):
    coords = sorted({x for left, size in blocks for x in (left, left + size)})
    index = {x: i for i, x in enumerate(coords)}
    n = max(1, len(coords))
    top = [0] * (4 * n)
    tag = [None] * (4 * n)

    def push(node):
        if tag[node] is not None:
            for child in (2 * node, 2 * node + 1):
                top[child] = tag[node]
                tag[child] = tag[node]
            tag[node] = None

    def query(node, lo, hi, l, r):
        if r < lo or hi < l:
            return 0
        if l <= lo and hi <= r:
            return top[node]
        push(node)
        mid = (lo + hi) // 2
        return max(query(2 * node, lo, mid, l, r), query(2 * node + 1, mid + 1, hi, l, r))

    def assign(node, lo, hi, l, r, value):
        if r < lo or hi < l:
            return
        if l <= lo and hi <= r:
            top[node] = value
            tag[node] = value
            return
        push(node)
        mid = (lo + hi) // 2
        assign(2 * node, lo, mid, l, r, value)
        assign(2 * node + 1, mid + 1, hi, l, r, value)
        top[node] = max(top[2 * node], top[2 * node + 1])

    out = []
    best = 0
    for left, size in blocks:
        l, r = index[left], index[left + size] - 1
        h = query(1, 0, n - 1, l, r) + size
        assign(1, 0, n - 1, l, r, h)
        best = max(best, h)
        out.append(best)
    return out


# --- tests ---
import random


def stacking_blocks_slow(blocks):
    placed = []
    out = []
    best = 0
    for left, size in blocks:
        base = max((h for l2, r2, h in placed if l2 < left + size and left < r2), default=0)
        placed.append((left, left + size, base + size))
        best = max(best, base + size)
        out.append(best)
    return out


cases = [
    ([[2, 3], [4, 2], [1, 2], [5, 4]], [3, 5, 5, 9]),
    ([[10, 5], [15, 5], [14, 2]], [5, 5, 7]),        # touching edges, then a block across both
    ([[0, 1]], [1]),
    ([[1, 5], [2, 2], [2, 1], [6, 3]], [5, 7, 8, 8]),
]
for blocks, expected in cases:
    assert stacking_blocks(blocks) == expected, blocks

rng = random.Random(699)
for _ in range(200):
    drops = [[rng.randint(0, 30), rng.randint(1, 8)] for _ in range(rng.randint(1, 20))]
    assert stacking_blocks(drops) == stacking_blocks_slow(drops), drops

# 2000 blocks dropped on the same spot stack straight up.
assert stacking_blocks([[7, 3]] * 2000) == [3 * k for k in range(1, 2001)]
