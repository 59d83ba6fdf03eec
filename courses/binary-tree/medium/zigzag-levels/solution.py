class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def zigzag_levels(root):
    out, level = [], [root] if root else []
    while level:
        vals = [n.val for n in level]
        out.append(vals[::-1] if len(out) % 2 else vals)
        level = [c for n in level for c in (n.left, n.right) if c]
    return out


# --- tests ---
import random


def build(values):
    if not values or values[0] is None:
        return None
    nodes = iter(values)
    root = TreeNode(next(nodes))
    queue = [root]
    for node in queue:
        for side in ("left", "right"):
            v = next(nodes, None)
            if v is not None:
                child = TreeNode(v)
                setattr(node, side, child)
                queue.append(child)
    return root
cases = [
    ([9, 4, 6, 1, None, 3, 8], [[9], [6, 4], [1, 3, 8]]),
    ([2, None, 5, 7, 1, 3, None, 6, 4], [[2], [5], [7, 1], [4, 6, 3]]),
    ([], []),
    ([8], [[8]]),
    ([1, 2, 3, 4, 5, 6, 7, 8, 9], [[1], [3, 2], [4, 5, 6, 7], [9, 8]]),
]
for values, expected in cases:
    assert zigzag_levels(build(values)) == expected, values


# Cross-check: gather values by depth with a left-first DFS, then flip every odd depth.
def brute(root):
    rows, stack = [], [(root, 0)] if root else []
    while stack:
        node, depth = stack.pop()
        if depth == len(rows):
            rows.append([])
        rows[depth].append(node.val)
        for child in (node.right, node.left):
            if child:
                stack.append((child, depth + 1))
    return [row[::-1] if d % 2 else row for d, row in enumerate(rows)]


rng = random.Random(103)
for _ in range(300):
    values = [rng.randint(-9, 9) if i == 0 or rng.random() < 0.75 else None for i in range(rng.randint(0, 16))]
    t = build(values)
    assert zigzag_levels(t) == brute(t), values

# A complete tree of 15 nodes: every second level is read backwards.
assert zigzag_levels(build(list(range(15)))) == [[0], [2, 1], [3, 4, 5, 6], [14, 13, 12, 11, 10, 9, 8, 7]]
