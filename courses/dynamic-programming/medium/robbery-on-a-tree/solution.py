class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def robbery_on_tree(root):
    def visit(node):
        if node is None:
            return 0, 0
        lt, ls = visit(node.left)
        rt, rs = visit(node.right)
        return node.val + ls + rs, max(lt, ls) + max(rt, rs)

    return max(visit(root))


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
assert robbery_on_tree(build([4, 1, 6, None, 3, None, 2])) == 9
assert robbery_on_tree(build([2, 5, 4, 1, 3])) == 9
assert robbery_on_tree(None) == 0
assert robbery_on_tree(build([7])) == 7
assert robbery_on_tree(build([1, 8, None, 1, None, 9])) == 17
