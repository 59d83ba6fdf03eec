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


t = build([8, 3, 12, 1, 6, 10, 14])
assert k_closest_values(t, 7.2, 3) == [6, 8, 10]
assert k_closest_values(build([2, 1]), 5, 1) == [2]
assert k_closest_values(t, 9, 2) == [8, 10]
assert k_closest_values(t, 9, 1) == [8]
assert k_closest_values(t, 0, 7) == [1, 3, 6, 8, 10, 12, 14]
assert k_closest_values(build([5]), -100, 1) == [5]

rng = random.Random(80)
for _ in range(300):
    values = rng.sample(range(30), rng.randint(1, 12))
    target = rng.randint(-3, 33) / 2
    k = rng.randint(1, len(values))
    expected = sorted(sorted(values, key=lambda v: (abs(v - target), v))[:k])
    assert k_closest_values(random_search_tree(rng, values), target, k) == expected, (values, target, k)
