class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def unbeaten_nodes(root):
    count = 0
    stack = [(root, root.val)]
    while stack:
        node, best = stack.pop()
        if node.val >= best:
            count += 1
        best = max(best, node.val)
        for child in (node.left, node.right):
            if child:
                stack.append((child, best))
    return count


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
    ([5, 2, 7, 4, 1, None, 3, None, 9], 3),    # 4 beaten by the root, not by its parent
    ([6, 1, 6, None, None, 6, 2], 3),          # ties are not beaten
    ([-8], 1),
    ([-8, -9, -3], 2),
    ([2, 2, 2, 2], 4),
    ([9, 1, None, 2, None, 3], 1),             # rising chain still below the root
]
for values, expected in cases:
    assert unbeaten_nodes(build(values)) == expected, values


# Cross-check: compare every node with all values on its root path.
def brute(root):
    count, stack = 0, [(root, [])]
    while stack:
        node, above = stack.pop()
        if all(v <= node.val for v in above):
            count += 1
        for child in (node.left, node.right):
            if child:
                stack.append((child, above + [node.val]))
    return count


rng = random.Random(1448)
for _ in range(300):
    values = [rng.randint(-3, 3) if i == 0 or rng.random() < 0.8 else None for i in range(rng.randint(1, 14))]
    t = build(values)
    assert unbeaten_nodes(t) == brute(t), values

# Deep chains: non-decreasing values are all unbeaten, a falling chain keeps only the root.
for step, expected in ((lambda i: i // 2, 8000), (lambda i: -i, 1)):
    chain = TreeNode(step(0))
    cur = chain
    for i in range(1, 8000):
        cur.right = TreeNode(step(i))
        cur = cur.right
    assert unbeaten_nodes(chain) == expected
