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


assert level_order(repair_swapped(build([10, 7, 15, 2, 4, None, 18]))) == [10, 4, 15, 2, 7, None, 18]
assert level_order(repair_swapped(build([10, 4, 2, 15, 7, None, 18]))) == [10, 4, 15, 2, 7, None, 18]
assert level_order(repair_swapped(build([1, 2]))) == [2, 1]
assert in_order(repair_swapped(build([4, 2, 6, 7, 3, 5, 1]))) == [1, 2, 3, 4, 5, 6, 7]

rng = random.Random(78)
for _ in range(300):
    values = rng.sample(range(50), rng.randint(2, 12))
    good = level_order(random_search_tree(rng, values))
    nodes, queue = [], [random_search_tree(rng, values)]
    root = queue[0]
    for node in queue:
        if node:
            nodes.append(node)
            queue += [node.left, node.right]
    a, b = rng.sample(nodes, 2)
    a.val, b.val = b.val, a.val
    assert level_order(repair_swapped(root)) == good, (values, a.val, b.val)
