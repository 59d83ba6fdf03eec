class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def widest_path(root):
    if root is None:
        return 0
    order, stack = [], [root]
    while stack:
        node = stack.pop()
        order.append(node)
        stack.extend(c for c in (node.left, node.right) if c)
    height = {None: 0}
    best = 0
    for node in reversed(order):
        hl, hr = height[node.left], height[node.right]
        best = max(best, hl + hr)
        height[node] = 1 + max(hl, hr)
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
    ([10, 4, 12, 2, 5, None, 15, 1], 5),
    ([9, 3, None, 8, 2, 5, None, None, 7, 1], 5),   # best path avoids the root
    ([], 0),
    ([4], 0),
    ([4, 2], 1),
    ([3, 1, 8, None, None, 6, 9, 5, None, None, 7], 4),
]
for values, expected in cases:
    assert widest_path(build(values)) == expected, values

chain = TreeNode(0)
cur = chain
for i in range(1, 8000):
    cur.left = TreeNode(i)
    cur = cur.left
assert widest_path(chain) == 7999


# Cross-check: the largest BFS distance between any two nodes.
def brute(root):
    adj, stack = {}, [root] if root else []
    while stack:
        node = stack.pop()
        adj.setdefault(node, [])
        for c in (node.left, node.right):
            if c:
                adj[node].append(c)
                adj.setdefault(c, []).append(node)
                stack.append(c)
    best = 0
    for start in adj:
        dist, frontier = {start: 0}, [start]
        for u in frontier:
            for v in adj[u]:
                if v not in dist:
                    dist[v] = dist[u] + 1
                    frontier.append(v)
        best = max(best, max(dist.values()))
    return best


def random_tree(rng, n):
    if n == 0:
        return None
    root = TreeNode(0)
    slots = [(root, "left"), (root, "right")]
    for i in range(1, n):
        parent, side = slots.pop(rng.randrange(len(slots)))
        child = TreeNode(i)
        setattr(parent, side, child)
        slots += [(child, "left"), (child, "right")]
    return root


rng = random.Random(543)
for _ in range(300):
    t = random_tree(rng, rng.randint(0, 14))
    assert widest_path(t) == brute(t)
