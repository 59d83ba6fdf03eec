from collections import deque


class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def is_mirror(root):
    queue = deque([(root.left, root.right)])
    while queue:
        a, b = queue.popleft()
        if a is None and b is None:
            continue
        if a is None or b is None or a.val != b.val:
            return False
        queue.append((a.left, b.right))
        queue.append((a.right, b.left))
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
    ([7, 3, 3, 5, None, None, 5], True),
    ([7, 3, 3, 5, None, 5], False),          # equal copies, not reflections
    ([7, 3, 3, 5, 1, 5, 1], False),
    ([4, 6, 6, None, 1, 2], False),
    ([2, 8, 8, 1, 4, 4, 6], False),
    ([9], True),
    ([6, 4, 4, 4, None, 4], False),          # in-order is a palindrome anyway
    ([1, 2, None], False),                    # one side missing
    ([5, 0, 0, None, -3, -3, None], True),
]
for values, expected in cases:
    assert is_mirror(build(values)) is expected, values


# Cross-check: a tree is a mirror exactly when it equals its own reflection.
def reflect(node):
    return None if node is None else (node.val, reflect(node.right), reflect(node.left))


def shape(node):
    return None if node is None else (node.val, shape(node.left), shape(node.right))


def random_tree(rng, n):
    root = TreeNode(rng.randint(0, 2))
    slots = [(root, "left"), (root, "right")]
    for _ in range(n - 1):
        parent, side = slots.pop(rng.randrange(len(slots)))
        child = TreeNode(rng.randint(0, 2))
        setattr(parent, side, child)
        slots += [(child, "left"), (child, "right")]
    return root


def mirrored_pair(rng, n):
    # a random half, then its reflection on the other side: always symmetric
    half = random_tree(rng, n)

    def copy_reflected(node):
        if node is None:
            return None
        return TreeNode(node.val, copy_reflected(node.right), copy_reflected(node.left))

    return TreeNode(rng.randint(0, 2), half, copy_reflected(half))


rng = random.Random(101)
for _ in range(300):
    t = random_tree(rng, rng.randint(1, 9)) if rng.random() < 0.5 else mirrored_pair(rng, rng.randint(1, 5))
    assert is_mirror(t) == (shape(t) == reflect(t))

# Two long mirrored arms: a difference at the very bottom must still be found.
root = TreeNode(0, TreeNode(1), TreeNode(1))
a, b = root.left, root.right
for i in range(2, 750):
    a.left, b.right = TreeNode(i), TreeNode(i)
    a, b = a.left, b.right
assert is_mirror(root) is True
b.right = TreeNode(-1)
assert is_mirror(root) is False
