class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def is_balanced(root):
    order, stack = [], [root] if root else []
    while stack:
        node = stack.pop()
        order.append(node)
        stack.extend(c for c in (node.left, node.right) if c)
    height = {None: 0}
    for node in reversed(order):
        hl, hr = height[node.left], height[node.right]
        if abs(hl - hr) > 1:
            return False
        height[node] = 1 + max(hl, hr)
    return True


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
    ([5, 3, 8, 1, None, None, 9], True),
    ([5, 3, 8, None, 4, None, None, 6], False),
    ([5, 3, 8, 1, 4, None, None, 0], False),
    ([1, 2, 3, 4, None, None, 5, 6, None, None, 7], False),   # fine at the root only
    ([], True),
    ([4], True),
    ([4, 2], True),
    ([4, 2, None, 1], False),
]
for values, expected in cases:
    assert is_balanced(build(values)) is expected, values


# Cross-check: the definition, with heights measured from scratch at every node.
def height(node):
    return 0 if node is None else 1 + max(height(node.left), height(node.right))


def brute(node):
    if node is None:
        return True
    return abs(height(node.left) - height(node.right)) <= 1 and brute(node.left) and brute(node.right)


rng = random.Random(110)
for _ in range(400):
    values = [0 if i == 0 or rng.random() < 0.75 else None for i in range(rng.randint(0, 15))]
    t = build(values)
    assert is_balanced(t) == brute(t), values

chain = TreeNode(0)
cur = chain
for i in range(1, 7500):
    cur.right = TreeNode(i)
    cur = cur.right
assert is_balanced(chain) is False
