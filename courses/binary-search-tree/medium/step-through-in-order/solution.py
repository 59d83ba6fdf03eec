class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


class InOrder:
    def __init__(self, root):
        self.stack = []
        self._push_left(root)

    def _push_left(self, node):
        while node:
            self.stack.append(node)
            node = node.left

    def has_next(self):
        return bool(self.stack)

    def next(self):
        node = self.stack.pop()
        self._push_left(node.right)
        return node.val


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


it = InOrder(build([7, 3, 15, None, None, 9, 20]))
assert it.next() == 3 and it.next() == 7 and it.has_next() is True
assert [it.next(), it.next(), it.next()] == [9, 15, 20]
assert it.has_next() is False
walk = InOrder(build([5, 3, 8, 1, 4, 6, 9, None, 2]))
values = []
while walk.has_next():
    values.append(walk.next())
assert values == [1, 2, 3, 4, 5, 6, 8, 9]
