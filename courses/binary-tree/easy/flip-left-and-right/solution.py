class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def flip_tree(root):
    stack = [root] if root else []
    while stack:
        node = stack.pop()
        node.left, node.right = node.right, node.left
        stack.extend(c for c in (node.left, node.right) if c)
    return root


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


def to_list(root):
    out, queue = [], [root]
    for node in queue:
        if node is None:
            out.append(None)
            continue
        out.append(node.val)
        queue += [node.left, node.right]
    while out and out[-1] is None:
        out.pop()
    return out


cases = [
    ([5, 2, 8, None, 3, 7], [5, 8, 2, None, 7, 3]),
    ([1, 4], [1, None, 4]),
    ([9, None, 4, 2], [9, 4, None, None, 2]),
    ([], []),
    ([-6], [-6]),
    ([3, 1, 9, 0, 2, 7, 10], [3, 9, 1, 10, 7, 2, 0]),
]
for values, expected in cases:
    assert to_list(flip_tree(build(values))) == expected, values

# Flipping twice gives the original tree back; flipping in place keeps the same root object.
rng = random.Random(226)
for _ in range(200):
    values = [rng.randint(-9, 9) if rng.random() < 0.75 else None for _ in range(rng.randint(0, 15))]
    root = build(values)
    once = flip_tree(root)
    assert once is root
    assert to_list(flip_tree(once)) == to_list(build(values))

chain = TreeNode(0)
cur = chain
for i in range(1, 4000):
    cur.left = TreeNode(i)
    cur = cur.left
flip_tree(chain)
assert chain.left is None and chain.right.val == 1 and chain.right.left is None
