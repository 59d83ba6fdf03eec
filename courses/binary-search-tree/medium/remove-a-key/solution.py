class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def remove_key(node, key):
    if node is None:
        return None
    if key < node.val:
        node.left = remove_key(node.left, key)
    elif key > node.val:
        node.right = remove_key(node.right, key)
    else:
        if node.left is None:
            return node.right
        if node.right is None:
            return node.left
        succ = node.right
        while succ.left:
            succ = succ.left
        node.val = succ.val
        node.right = remove_key(node.right, succ.val)
    return node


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


def level_order(root):
    out, queue = [], [root]
    for node in queue:
        out.append(node.val if node else None)
        if node:
            queue += [node.left, node.right]
    while out and out[-1] is None:
        out.pop()
    return out


def in_order(node):
    return in_order(node.left) + [node.val] + in_order(node.right) if node else []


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


assert level_order(remove_key(build([10, 5, 16, 2, 8, 13, 20, None, None, None, 9]), 5)) == [
    10, 8, 16, 2, 9, 13, 20]
assert level_order(remove_key(build([10, 5, 16]), 11)) == [10, 5, 16]
assert level_order(remove_key(build([10, 5, 16]), 16)) == [10, 5]
assert remove_key(None, 4) is None
assert remove_key(build([1]), 1) is None
root = remove_key(build([10, 5, 16, 2, 8, 13, 20, None, None, None, 9]), 10)
assert level_order(root) == [13, 5, 16, 2, 8, None, 20, None, None, None, 9]
assert level_order(remove_key(build([7, None, 9]), 7)) == [9]          # only a right child


def ordered(node, low=float("-inf"), high=float("inf")):
    return node is None or (low < node.val < high and ordered(node.left, low, node.val)
                            and ordered(node.right, node.val, high))


rng = random.Random(75)
for _ in range(300):
    values = rng.sample(range(40), rng.randint(0, 12))
    key = rng.randrange(40)
    root = remove_key(random_search_tree(rng, values), key)
    assert ordered(root) and in_order(root) == sorted(v for v in values if v != key), (values, key)
