class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


class Cursor:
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


def drain(cursor):
    out = []
    while cursor.has_next():
        out.append(cursor.next())
    return out


c = Cursor(build([7, 3, 15, None, None, 9, 20]))
assert c.next() == 3 and c.next() == 7 and c.has_next()
assert drain(c) == [9, 15, 20] and not c.has_next()
assert drain(Cursor(None)) == []
assert drain(Cursor(build([4, 2, 6, 1, 3, 5, 7]))) == [1, 2, 3, 4, 5, 6, 7]
