from collections import deque


class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def right_view(root):
    out = []
    level = deque([root] if root else [])
    while level:
        for i in range(len(level)):
            node = level.popleft()
            if node.left:
                level.append(node.left)
            if node.right:
                level.append(node.right)
        out.append(node.val)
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
    ([4, 8, 1, 3, None, None, 6, 2], [4, 1, 6, 2]),
    ([5, 6, None, 7], [5, 6, 7]),
    ([], []),
    ([7], [7]),
    ([1, 2, 3, 4, 5], [1, 3, 5]),
    ([0, None, -1, -2], [0, -1, -2]),
]
for values, expected in cases:
    assert right_view(build(values)) == expected, values


# Cross-check: DFS right child first, keeping the first node met at each new depth.
def brute(root):
    seen, stack = [], [(root, 0)] if root else []
    while stack:
        node, depth = stack.pop()
        if depth == len(seen):
            seen.append(node.val)
        for child in (node.left, node.right):
            if child:
                stack.append((child, depth + 1))
    return seen


rng = random.Random(199)
for _ in range(300):
    values = [rng.randint(-5, 5) if i == 0 or rng.random() < 0.75 else None for i in range(rng.randint(0, 16))]
    t = build(values)
    assert right_view(t) == brute(t), values

chain = TreeNode(0)
cur = chain
for i in range(1, 5000):
    cur.left = TreeNode(i)
    cur = cur.left
assert right_view(chain) == list(range(5000))
