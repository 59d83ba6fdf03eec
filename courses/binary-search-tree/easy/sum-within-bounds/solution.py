class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def range_sum(root, low, high):
    total = 0
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.val < low:
            stack.append(node.right)
        elif node.val > high:
            stack.append(node.left)
        else:
            total += node.val
            stack.append(node.left)
            stack.append(node.right)
    return total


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


assert range_sum(build([10, 5, 15, 3, 7, None, 18]), 7, 15) == 32
assert range_sum(build([10, 5, 15]), 20, 30) == 0
assert range_sum(build([]), 1, 5) == 0
assert range_sum(build([10, 5, 15, 3, 7, 13, 18, 1, None, 6]), 6, 10) == 23
