import sys


class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def heaviest_valid_subtree(root):
    best = 0
    inf = float("inf")

    def visit(node):
        nonlocal best
        if node is None:
            return True, inf, -inf, 0
        lok, llow, lhigh, lsum = visit(node.left)
        rok, rlow, rhigh, rsum = visit(node.right)
        if lok and rok and lhigh < node.val < rlow:
            total = lsum + rsum + node.val
            best = max(best, total)
            return True, min(llow, node.val), max(rhigh, node.val), total
        return False, 0, 0, 0

    sys.setrecursionlimit(max(1000, 10 ** 5))
    visit(root)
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
assert heaviest_valid_subtree(build([3, 9, 6, 1, 12, 4, 8])) == 22
assert heaviest_valid_subtree(build([-4, -2, -5])) == 0
assert heaviest_valid_subtree(build([4, 3, None, 1, 2])) == 2
assert heaviest_valid_subtree(build([5])) == 5
assert heaviest_valid_subtree(build([2, 2, 2])) == 2
