class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def nearest_value(root, target):
    best = root.val
    node = root
    while node:
        d, bd = abs(node.val - target), abs(best - target)
        if d < bd or (d == bd and node.val < best):
            best = node.val
        node = node.left if target < node.val else node.right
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


t = build([4, 2, 5, 1, 3])
assert nearest_value(t, 3.714) == 4
assert nearest_value(t, 3.5) == 3
assert nearest_value(t, -100) == 1
assert nearest_value(t, 100) == 5
assert nearest_value(build([1]), 7.5) == 1
