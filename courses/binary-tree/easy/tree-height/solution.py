from collections import deque


class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def tree_height(root):
    if root is None:
        return 0
    depth = 0
    level = deque([root])
    while level:
        depth += 1
        for _ in range(len(level)):
            node = level.popleft()
            if node.left:
                level.append(node.left)
            if node.right:
                level.append(node.right)
    return depth


# --- tests ---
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
    ([2, 7, 5, 1, None, None, 9, None, 4], 4),
    ([6, 3, None, None, 8], 3),
    ([6, None, 3, None, 8], 3),
    ([], 0),
    ([11], 1),
    ([1, 2, 3, 4, 5, 6, 7], 3),
    ([4, 1, None, 2, None, None, 3], 4),     # left, left, right zigzag
]
for values, expected in cases:
    assert tree_height(build(values)) == expected, values

chain = TreeNode(0)
cur = chain
for i in range(1, 6000):
    cur.right = TreeNode(i)
    cur = cur.right
assert tree_height(chain) == 6000

# A complete tree of 4095 nodes has 12 levels: the count is per level, not per node.
assert tree_height(build(list(range(4095)))) == 12
