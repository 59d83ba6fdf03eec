class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def has_leaf_path_sum(root, target):
    stack = [(root, root.val)] if root else []
    while stack:
        node, run = stack.pop()
        if node.left is None and node.right is None and run == target:
            return True
        for child in (node.left, node.right):
            if child:
                stack.append((child, run + child.val))
    return False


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


example = [4, 7, -2, -6, None, 6, 2]
cases = [
    (example, 5, True),         # 4 + 7 - 6: passes the target on the way
    (example, 11, False),       # 4 + 7 ends at an inner node
    ([-3, 3], 0, True),
    ([], 0, False),
    (example, 8, True),         # 4 - 2 + 6
    (example, 4, True),         # 4 - 2 + 2
    (example, 2, False),        # 4 - 2 ends at an inner node
    ([-3], -3, True),
    ([0, 0], 0, True),
]
for values, target, expected in cases:
    assert has_leaf_path_sum(build(values), target) is expected, (values, target)


# Cross-check: collect every root-to-leaf sum recursively.
def leaf_sums(node, run=0):
    if node is None:
        return set()
    run += node.val
    if node.left is None and node.right is None:
        return {run}
    return leaf_sums(node.left, run) | leaf_sums(node.right, run)


rng = random.Random(112)
for _ in range(300):
    values = [rng.randint(-4, 4) if i == 0 or rng.random() < 0.8 else None for i in range(rng.randint(0, 12))]
    t, target = build(values), rng.randint(-8, 8)
    assert has_leaf_path_sum(t, target) == (target in leaf_sums(t))

chain = TreeNode(1)
cur = chain
for _ in range(4999):
    cur.left = TreeNode(1)
    cur = cur.left
assert has_leaf_path_sum(chain, 5000) and not has_leaf_path_sum(chain, 4999)
