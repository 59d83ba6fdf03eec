from collections import deque


class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def k_closest_values(root, target, k):
    window, stack, node = deque(), [], root
    while stack or node:
        while node:
            stack.append(node)
            node = node.left
        node = stack.pop()
        v = node.val
        if len(window) < k:
            window.append(v)
        elif abs(v - target) < abs(window[0] - target):
            window.popleft()
            window.append(v)
        else:
            break
        node = node.right
    return list(window)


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
t = build([8, 3, 12, 1, 6, 10, 14])
assert k_closest_values(t, 7.2, 3) == [6, 8, 10]
assert k_closest_values(build([2, 1]), 5, 1) == [2]
assert k_closest_values(t, 7, 2) == [6, 8]
assert k_closest_values(t, 0, 7) == [1, 3, 6, 8, 10, 12, 14]
assert k_closest_values(build([5]), -100, 1) == [5]
