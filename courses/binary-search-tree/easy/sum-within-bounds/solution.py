class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def range_sum(root, low, high):
    total = 0
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.val < low:
            stack.append(node.right)
        elif node.val > high:
            stack.append(node.left)
        else:
            total += node.val
            stack.append(node.left)
            stack.append(node.right)
    return total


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


t = build([12, 6, 19, 2, 9, 14, 25, None, None, None, 10])
assert range_sum(t, 9, 19) == 64
assert range_sum(t, 26, 40) == 0
assert range_sum(t, 14, 14) == 14
assert range_sum(build([]), 1, 5) == 0

rng = random.Random(72)
for _ in range(200):
    values = rng.sample(range(1, 60), rng.randint(0, 15))
    low = rng.randint(1, 59)
    high = rng.randint(low, 59)
    assert range_sum(random_search_tree(rng, values), low, high) == sum(v for v in values if low <= v <= high)
