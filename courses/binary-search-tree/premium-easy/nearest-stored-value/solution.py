class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def nearest_value(root, target):
    best = root.val
    node = root
    while node:
        d, bd = abs(node.val - target), abs(best - target)
        if d < bd or (d == bd and node.val < best):
            best = node.val
        node = node.left if target < node.val else node.right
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


t = build([9, 5, 14, 2, 7, None, 20])
assert nearest_value(t, 11.6) == 14
assert nearest_value(t, 6) == 5
assert nearest_value(t, 8.2) == 9
assert nearest_value(t, -100) == 2
assert nearest_value(t, 100) == 20
assert nearest_value(build([1]), 7.5) == 1

rng = random.Random(81)
for _ in range(300):
    values = rng.sample(range(-20, 20), rng.randint(1, 12))
    target = rng.randint(-45, 45) / 2
    expected = min(values, key=lambda v: (abs(v - target), v))
    assert nearest_value(random_search_tree(rng, values), target) == expected, (values, target)
