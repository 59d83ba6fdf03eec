from collections import deque


class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def right_view(root):
    out = []
    level = deque([root] if root else [])
    while level:
        for i in range(len(level)):
            node = level.popleft()
            if node.left:
                level.append(node.left)
            if node.right:
                level.append(node.right)
        out.append(node.val)
    return out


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


assert right_view(build([1, 2, 3, None, 5, None, 4])) == [1, 3, 4]
assert right_view(build([1, 2, 3, 4])) == [1, 3, 4]
assert right_view(build([])) == []
assert right_view(build([7])) == [7]
