from collections import deque


class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def nearest_leaf_depth(root):
    if root is None:
        return 0
    queue = deque([(root, 1)])
    while queue:
        node, depth = queue.popleft()
        if node.left is None and node.right is None:
            return depth
        for child in (node.left, node.right):
            if child:
                queue.append((child, depth + 1))
    return 0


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


assert nearest_leaf_depth(build([4, 2, 9, 7, 1, None, 3, None, None, 8])) == 3
assert nearest_leaf_depth(build([6, 5, None, 4])) == 3
assert nearest_leaf_depth(build([])) == 0
assert nearest_leaf_depth(build([1])) == 1
assert nearest_leaf_depth(build([1, 2, 3, 4, 5, None, None])) == 2    # the right child is a leaf


chain = root = TreeNode(0)
for v in range(1, 80000):              # a long chain: no recursion limit to hit
    chain.right = TreeNode(v)
    chain = chain.right
assert nearest_leaf_depth(root) == 80000
