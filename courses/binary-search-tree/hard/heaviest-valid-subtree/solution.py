import sys


class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def heaviest_valid_subtree(root):
    best = 0
    inf = float("inf")

    def visit(node):
        nonlocal best
        if node is None:
            return True, inf, -inf, 0
        lok, llow, lhigh, lsum = visit(node.left)
        rok, rlow, rhigh, rsum = visit(node.right)
        if lok and rok and lhigh < node.val < rlow:
            total = lsum + rsum + node.val
            best = max(best, total)
            return True, min(llow, node.val), max(rhigh, node.val), total
        return False, 0, 0, 0

    sys.setrecursionlimit(max(1000, 10 ** 5))
    visit(root)
    return best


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


assert heaviest_valid_subtree(build([3, 9, 6, 1, 12, 4, 8])) == 22
assert heaviest_valid_subtree(build([-5, None, -2, None, -1])) == 0
assert heaviest_valid_subtree(build([4, -10, 9, None, None, 6, 12])) == 27
assert heaviest_valid_subtree(build([6, 5, None, 2, 3])) == 3          # 5 fails, so 6 fails too
assert heaviest_valid_subtree(build([5])) == 5
assert heaviest_valid_subtree(build([2, 2, 2])) == 2


def subtrees(node):
    return subtrees(node.left) + [node] + subtrees(node.right) if node else []


def values_of(node):
    return values_of(node.left) + [node.val] + values_of(node.right) if node else []


def ordered(node):
    return node is None or (all(v < node.val for v in values_of(node.left))
                            and all(v > node.val for v in values_of(node.right))
                            and ordered(node.left) and ordered(node.right))


rng = random.Random(79)
for _ in range(300):
    shape = [rng.randint(-6, 9) if rng.random() < 0.8 else None for _ in range(rng.randint(1, 12))]
    shape[0] = rng.randint(-6, 9)
    root = build(shape)
    expected = max([sum(values_of(s)) for s in subtrees(root) if ordered(s)] + [0])
    assert heaviest_valid_subtree(root) == expected, shape
