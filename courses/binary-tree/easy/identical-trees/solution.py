class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def identical(a, b):
    stack = [(a, b)]
    while stack:
        x, y = stack.pop()
        if x is None and y is None:
            continue
        if x is None or y is None or x.val != y.val:
            return False
        stack.append((x.left, y.left))
        stack.append((x.right, y.right))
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
    ([3, 1, 4, None, 6], [3, 1, 4, None, 6], True),
    ([4, 9, None, 5], [4, None, 9, 5], False),   # same pre-order, different shape
    ([3, 1], [3, None, 1], False),
    ([2, 6, 6], [2, 6, 7], False),
    ([], [], True),
    ([], [0], False),
    ([8, 5], [8, 5, 2], False),                # one tree has an extra leaf
]
for a, b, expected in cases:
    assert identical(build(a), build(b)) is expected, (a, b)


# Cross-check against a structural encoding with markers for missing children.
def shape(node):
    return None if node is None else (node.val, shape(node.left), shape(node.right))


rng = random.Random(100)
for _ in range(400):
    n = rng.randint(0, 7)
    a = [rng.randint(0, 1) if rng.random() < 0.8 else None for _ in range(n)]
    b = list(a) if rng.random() < 0.4 else [rng.randint(0, 1) if rng.random() < 0.8 else None for _ in range(n)]
    ta, tb = build(a), build(b)
    assert identical(ta, tb) == (shape(ta) == shape(tb))

left, right = TreeNode(0), TreeNode(0)
x, y = left, right
for i in range(1, 5000):
    x.right, y.right = TreeNode(i), TreeNode(i)
    x, y = x.right, y.right
assert identical(left, right)
y.left = TreeNode(-1)
assert not identical(left, right)
