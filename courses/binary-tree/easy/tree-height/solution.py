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


assert tree_height(build([3, 9, 20, None, None, 15, 7])) == 3
assert tree_height(build([1, None, 2])) == 2
assert tree_height(build([])) == 0
chain = TreeNode(0)
cur = chain
for i in range(1, 5000):
    cur.right = TreeNode(i)
    cur = cur.right
assert tree_height(chain) == 5000
