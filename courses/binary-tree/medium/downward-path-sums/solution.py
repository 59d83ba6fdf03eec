from collections import defaultdict


class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def downward_path_sums(root, target):
    seen = defaultdict(int)
    seen[0] = 1
    count = 0

    def go(node, run):
        nonlocal count
        if node is None:
            return
        run += node.val
        count += seen[run - target]
        seen[run] += 1
        go(node.left, run)
        go(node.right, run)
        seen[run] -= 1

    go(root, 0)
    return count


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
assert downward_path_sums(build([4, 2, -1, 1, 3, None, 5]), 5) == 2
assert downward_path_sums(build([1, -1, 1]), 0) == 1
assert downward_path_sums(None, 0) == 0
assert downward_path_sums(build([0, 0]), 0) == 3
assert downward_path_sums(build([5, 4, 6]), 9) == 1
