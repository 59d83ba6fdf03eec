class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def is_search_tree(root):
    stack = [(root, float("-inf"), float("inf"))]
    while stack:
        node, low, high = stack.pop()
        if node is None:
            continue
        if not low < node.val < high:
            return False
        stack.append((node.left, low, node.val))
        stack.append((node.right, node.val, high))
    return True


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


assert is_search_tree(build([8, 4, 13, None, 6, 10])) is True
assert is_search_tree(build([8, 4, 13, None, 9, 10])) is False
assert is_search_tree(build([5, 5])) is False
assert is_search_tree(build([7])) is True
assert is_search_tree(build([-10 ** 9, None, 10 ** 9])) is True


def values_of(node):
    return values_of(node.left) + [node.val] + values_of(node.right) if node else []


def ordered_by_definition(node):
    if node is None:
        return True
    return (all(v < node.val for v in values_of(node.left))
            and all(v > node.val for v in values_of(node.right))
            and ordered_by_definition(node.left) and ordered_by_definition(node.right))


rng = random.Random(73)
for _ in range(300):
    n = rng.randint(1, 9)
    shape = [rng.randint(0, 9) if rng.random() < 0.8 else None for _ in range(2 * n)]
    shape[0] = rng.randint(0, 9)
    root = build(shape)
    assert is_search_tree(root) is ordered_by_definition(root), shape
