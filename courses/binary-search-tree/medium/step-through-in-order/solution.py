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
import random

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


def random_search_tree(rng, values):
    root = None
    for v in values:
        if root is None:
            root = TreeNode(v)
            continue
        node = root
        while True:
            side = "left" if v < node.val else "right"
            if getattr(node, side) is None:
                setattr(node, side, TreeNode(v))
                break
            node = getattr(node, side)
    return root


it = InOrder(build([14, 6, 21, None, 11, 17]))
assert it.next() == 6 and it.next() == 11 and it.has_next() is True
assert [it.next(), it.next(), it.next()] == [14, 17, 21]
assert it.has_next() is False
one = InOrder(build([3]))
assert one.has_next() is True and one.next() == 3 and one.has_next() is False

rng = random.Random(76)
for _ in range(200):
    values = rng.sample(range(100), rng.randint(1, 15))
    walk, seen = InOrder(random_search_tree(rng, values)), []
    while walk.has_next():
        seen.append(walk.next())
    assert seen == sorted(values)
