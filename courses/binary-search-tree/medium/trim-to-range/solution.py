class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def trim_to_range(node, low, high):
    if node is None:
        return None
    if node.val < low:
        return trim_to_range(node.right, low, high)
    if node.val > high:
        return trim_to_range(node.left, low, high)
    node.left = trim_to_range(node.left, low, high)
    node.right = trim_to_range(node.right, low, high)
    return node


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


def level_order(root):
    out, queue = [], [root]
    for node in queue:
        out.append(node.val if node else None)
        if node:
            queue += [node.left, node.right]
    while out and out[-1] is None:
        out.pop()
    return out


def in_order(node):
    return in_order(node.left) + [node.val] + in_order(node.right) if node else []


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


assert level_order(trim_to_range(build([5, 2, 8, 1, 3, 7, 9]), 3, 7)) == [5, 3, 7]
assert trim_to_range(build([4, 2, 6]), 7, 9) is None
assert trim_to_range(None, 0, 1) is None
assert level_order(trim_to_range(build([1, None, 2, None, 3]), 2, 2)) == [2]
assert in_order(trim_to_range(build([6, 3, 9, 1, 4, 8, 10]), 0, 100)) == [1, 3, 4, 6, 8, 9, 10]


def below(node):
    # For each value, the set of values in its subtree: ancestry as data.
    out = {}

    def walk(n):
        if n is None:
            return set()
        inside = walk(n.left) | walk(n.right)
        out[n.val] = inside
        return inside | {n.val}

    walk(node)
    return out


rng = random.Random(77)
for _ in range(300):
    values = rng.sample(range(30), rng.randint(0, 12))
    low = rng.randint(0, 29)
    high = rng.randint(low, 29)
    before = below(random_search_tree(rng, values))
    after = below(trim_to_range(random_search_tree(rng, values), low, high))
    kept = {v for v in values if low <= v <= high}
    assert set(after) == kept
    assert all(after[v] == before[v] & kept for v in kept)       # ancestry kept, nothing else
