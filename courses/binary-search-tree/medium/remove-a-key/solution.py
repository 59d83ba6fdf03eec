class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def remove_key(node, key):
    if node is None:
        return None
    if key < node.val:
        node.left = remove_key(node.left, key)
    elif key > node.val:
        node.right = remove_key(node.right, key)
    else:
        if node.left is None:
            return node.right
        if node.right is None:
            return node.left
        succ = node.right
        while succ.left:
            succ = succ.left
        node.val = succ.val
        node.right = remove_key(node.right, succ.val)
    return node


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


def in_order(node):
    return in_order(node.left) + [node.val] + in_order(node.right) if node else []


assert in_order(remove_key(build([5, 3, 6, 2, 4, None, 7]), 3)) == [2, 4, 5, 6, 7]
assert in_order(remove_key(build([5, 3, 6]), 0)) == [3, 5, 6]
assert remove_key(None, 1) is None
assert remove_key(build([1]), 1) is None
root = remove_key(build([5, 3, 8, None, None, 6, 9, None, 7]), 5)
assert root.val == 6 and in_order(root) == [3, 6, 7, 8, 9]
