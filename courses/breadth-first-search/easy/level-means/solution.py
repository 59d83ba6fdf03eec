class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def level_means(root):
    out, level = [], [root] if root else []
    while level:
        out.append(sum(n.val for n in level) / len(level))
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


assert level_means(build([5, 3, 8, 1, None, 6, 11, None, None, None, None, 9])) == [5.0, 5.5, 6.0, 9.0]
assert level_means(build([-4, None, 7])) == [-4.0, 7.0]
assert level_means(build([-3])) == [-3.0]
assert level_means(build([1, 2, 4])) == [1.0, 3.0]
assert level_means(build([10 ** 6] * 7)) == [10.0 ** 6] * 3
