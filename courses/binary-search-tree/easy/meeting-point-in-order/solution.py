class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def meeting_point(root, p, q):
    node = root
    while node:
        if p < node.val and q < node.val:
            node = node.left
        elif p > node.val and q > node.val:
            node = node.right
        else:
            return node.val
    return None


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


def random_search_tree(rng, values):
    root = None
    for v in values:
        if root is None:
            root = TreeNode(v)
            continue
        node = root
        while True:
            side = "left" if v < node.val else "right"
            if getattr(node, side) is None:
                setattr(node, side, TreeNode(v))
                break
            node = getattr(node, side)
    return root


t = build([20, 11, 27, 6, 15, None, 31, None, None, 13, 17, 29])
assert meeting_point(t, 13, 6) == 11
assert meeting_point(t, 15, 13) == 15
assert meeting_point(build([40, 25, None, 10, 33, None, 18]), 18, 33) == 25
assert meeting_point(build([3, None, 8]), 3, 8) == 3
assert meeting_point(t, 13, 17) == 15
assert meeting_point(t, 29, 11) == 20
assert meeting_point(t, 31, 31) == 31


def ancestors(root, v):
    path, node = [], root
    while node:
        path.append(node.val)
        node = node.left if v < node.val else node.right if v > node.val else None
    return path


rng = random.Random(71)
for _ in range(200):
    values = rng.sample(range(-30, 30), rng.randint(2, 12))
    root = random_search_tree(rng, values)
    p, q = rng.choice(values), rng.choice(values)
    shared = [a for a, b in zip(ancestors(root, p), ancestors(root, q)) if a == b]
    assert meeting_point(root, p, q) == shared[-1], (values, p, q)
