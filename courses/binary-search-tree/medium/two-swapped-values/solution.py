class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def repair_swapped(root):
    first = second = prev = None
    stack, node = [], root
    while stack or node:
        while node:
            stack.append(node)
            node = node.left
        node = stack.pop()
        if prev and prev.val > node.val:
            if first is None:
                first = prev
            second = node
        prev = node
        node = node.right
    if first:
        first.val, second.val = second.val, first.val
    return root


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


assert in_order(repair_swapped(build([1, 3, None, None, 2]))) == [1, 2, 3]
r = repair_swapped(build([3, 1, 4, None, None, 2]))
assert r.val == 2 and in_order(r) == [1, 2, 3, 4]
assert in_order(repair_swapped(build([1, 2]))) == [1, 2]
assert in_order(repair_swapped(build([4, 2, 6, 1, 3, 5, 7]))) == [1, 2, 3, 4, 5, 6, 7]
assert in_order(repair_swapped(build([4, 2, 6, 7, 3, 5, 1]))) == [1, 2, 3, 4, 5, 6, 7]
