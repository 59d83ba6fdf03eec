class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def best_path_sum(root):
    order = []
    stack = [root]
    while stack:
        node = stack.pop()
        order.append(node)
        for child in (node.left, node.right):
            if child:
                stack.append(child)
    gain = {}
    best = float("-inf")
    for node in reversed(order):
        left = max(0, gain.get(id(node.left), 0)) if node.left else 0
        right = max(0, gain.get(id(node.right), 0)) if node.right else 0
        best = max(best, node.val + left + right)
        gain[id(node)] = node.val + max(left, right)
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


assert best_path_sum(build([-10, 9, 20, None, None, 15, 7])) == 42
assert best_path_sum(build([-3])) == -3
assert best_path_sum(build([1, 2, 3])) == 6
assert best_path_sum(build([2, -1, -2])) == 2
assert best_path_sum(build([5, 4, 8, 11, None, 13, 4, 7, 2, None, None, None, 1])) == 48
