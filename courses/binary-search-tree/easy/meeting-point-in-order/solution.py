class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def meeting_point(root, p, q):
    node = root
    while node:
        if p < node.val and q < node.val:
            node = node.left
        elif p > node.val and q > node.val:
            node = node.right
        else:
            return node.val
    return None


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
t = build([10, 4, 15, 1, 7, 12, 20, None, None, 6, 8])
assert meeting_point(t, 4, 15) == 10
assert meeting_point(t, 4, 8) == 4
assert meeting_point(t, 6, 8) == 7
assert meeting_point(build([2, 1]), 2, 1) == 2
assert meeting_point(t, 12, 12) == 12
