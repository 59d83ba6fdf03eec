class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def best_path_sum(root):
    order = []
    stack = [root]
    while stack:
        node = stack.pop()
        order.append(node)
        for child in (node.left, node.right):
            if child:
                stack.append(child)
    gain = {}
    best = float("-inf")
    for node in reversed(order):
        left = max(0, gain.get(id(node.left), 0)) if node.left else 0
        right = max(0, gain.get(id(node.right), 0)) if node.right else 0
        best = max(best, node.val + left + right)
        gain[id(node)] = node.val + max(left, right)
    return best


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
    ([-20, 9, 7, 3, 11, None, 8], 23),
    ([-15, 6, 12, None, None, 4, 5], 21),
    ([2, -6, 5, 8, 1], 9),              # crossing a negative node pays off
    ([-7, -3, -9], -3),                 # all negative: a single node
    ([4], 4),
    ([1, -2, 3], 4),
    ([-1, 5, None, 4, None, -3, 2], 11),
]
for values, expected in cases:
    assert best_path_sum(build(values)) == expected, values


# Cross-check: sum the path between every pair of nodes (both ends may coincide).
def brute(root):
    parent, depth, nodes, stack = {root: None}, {root: 0}, [], [root]
    while stack:
        node = stack.pop()
        nodes.append(node)
        for c in (node.left, node.right):
            if c:
                parent[c], depth[c] = node, depth[node] + 1
                stack.append(c)
    best = float("-inf")
    for a in nodes:
        for b in nodes:
            x, y, total = a, b, 0
            while x is not y:
                if depth[x] < depth[y]:
                    x, y = y, x
                total += x.val
                x = parent[x]
            best = max(best, total + x.val)
    return best


rng = random.Random(124)
for _ in range(300):
    values = [rng.randint(-6, 6) if i == 0 or rng.random() < 0.8 else None for i in range(rng.randint(1, 12))]
    t = build(values)
    assert best_path_sum(t) == brute(t), values

chain = TreeNode(-5000)
cur = chain
for i in range(1, 20000):
    cur.right = TreeNode(5000 if i % 2 else -1)
    cur = cur.right
assert best_path_sum(chain) == 5000 * 10000 - 9999
