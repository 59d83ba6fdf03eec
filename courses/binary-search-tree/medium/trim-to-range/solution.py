class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def trim_to_range(node, low, high):
    if node is None:
        return None
    if node.val < low:
        return trim_to_range(node.right, low, high)
    if node.val > high:
        return trim_to_range(node.left, low, high)
    node.left = trim_to_range(node.left, low, high)
    node.right = trim_to_range(node.right, low, high)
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


assert in_order(trim_to_range(build([5, 2, 8, 1, 3, 7, 9]), 3, 7)) == [3, 5, 7]
assert trim_to_range(build([4, 2, 6]), 7, 9) is None
assert trim_to_range(None, 0, 1) is None
assert in_order(trim_to_range(build([1, None, 2, None, 3]), 2, 2)) == [2]
assert in_order(trim_to_range(build([6, 3, 9, 1, 4, 8, 10]), 0, 100)) == [1, 3, 4, 6, 8, 9, 10]
