class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def kth_smallest(root, k):
    stack = []
    node = root
    while stack or node:
        while node:
            stack.append(node)
            node = node.left
        node = stack.pop()
        k -= 1
        if k == 0:
            return node.val
        node = node.right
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


t = build([9, 4, 12, 1, 7, None, 15, None, None, 5])
assert kth_smallest(t, 3) == 5
assert kth_smallest(build([6, None, 8]), 1) == 6
assert [kth_smallest(t, k) for k in range(1, 8)] == [1, 4, 5, 7, 9, 12, 15]
assert kth_smallest(build([1]), 1) == 1

rng = random.Random(74)
for _ in range(200):
    values = rng.sample(range(100), rng.randint(1, 15))
    k = rng.randint(1, len(values))
    assert kth_smallest(random_search_tree(rng, values), k) == sorted(values)[k - 1]
