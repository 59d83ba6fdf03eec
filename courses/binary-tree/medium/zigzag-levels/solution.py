class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def zigzag_levels(root):
    out, level = [], [root] if root else []
    while level:
        vals = [n.val for n in level]
        out.append(vals[::-1] if len(out) % 2 else vals)
        level = [c for n in level for c in (n.left, n.right) if c]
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
assert zigzag_levels(build([5, 8, 2, None, None, 6, 1])) == [[5], [2, 8], [6, 1]]
assert zigzag_levels(build([1, 2, 3, 4, None, None, 5])) == [[1], [3, 2], [4, 5]]
assert zigzag_levels(None) == []
assert zigzag_levels(build([8])) == [[8]]
assert zigzag_levels(build([1, 2, 3, 4, 5, 6, 7, 8, 9])) == [[1], [3, 2], [4, 5, 6, 7], [9, 8]]
