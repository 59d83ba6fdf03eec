class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def widest_path(root):
    best = 0

    def height(node):
        nonlocal best
        if node is None:
            return 0
        hl, hr = height(node.left), height(node.right)
        best = max(best, hl + hr)
        return 1 + max(hl, hr)

    height(root)
    return best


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
assert widest_path(build([6, 3, 9, 1, 4])) == 3
assert widest_path(build([1, 2, None, 3, 4, 5, None, None, 6])) == 4
assert widest_path(None) == 0
assert widest_path(build([1])) == 0
assert widest_path(build([1, 2])) == 1
