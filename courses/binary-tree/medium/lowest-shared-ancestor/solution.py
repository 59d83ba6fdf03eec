class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def lowest_shared_ancestor(root, p, q):
    parent = {root.val: None}
    stack = [root]
    while stack:
        node = stack.pop()
        for child in (node.left, node.right):
            if child:
                parent[child.val] = node.val
                stack.append(child)
    ancestors = set()
    while p is not None:
        ancestors.add(p)
        p = parent[p]
    while q not in ancestors:
        q = parent[q]
    return q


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


t = build([3, 5, 1, 6, 2, 0, 8, None, None, 7, 4])
assert lowest_shared_ancestor(t, 5, 1) == 3
assert lowest_shared_ancestor(t, 5, 4) == 5
assert lowest_shared_ancestor(t, 7, 4) == 2
assert lowest_shared_ancestor(t, 6, 4) == 5
assert lowest_shared_ancestor(build([1, 2]), 1, 2) == 1
