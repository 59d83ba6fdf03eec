import sys


class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def tree_from_walks(preorder, inorder):
    index = {v: i for i, v in enumerate(inorder)}
    sys.setrecursionlimit(max(1000, 2 * len(preorder) + 100))

    def build(pre_lo, in_lo, size):
        if size == 0:
            return None
        root = preorder[pre_lo]
        k = index[root] - in_lo
        return TreeNode(root, build(pre_lo + 1, in_lo, k),
                        build(pre_lo + 1 + k, in_lo + k + 1, size - k - 1))

    return build(0, 0, len(preorder))


# --- tests ---
import random


def level_order(root):
    out, queue = [], [root]
    for node in queue:
        out.append(node.val if node else None)
        if node:
            queue.extend([node.left, node.right])
    while out and out[-1] is None:
        out.pop()
    return out


def preorder_of(node):
    return [] if node is None else [node.val] + preorder_of(node.left) + preorder_of(node.right)


def inorder_of(node):
    return [] if node is None else inorder_of(node.left) + [node.val] + inorder_of(node.right)


assert level_order(tree_from_walks([7, 2, 5, 1, 8, 9, 4], [5, 2, 8, 1, 7, 9, 4])) == [
    7, 2, 9, 5, 1, None, 4, None, None, 8]
assert level_order(tree_from_walks([4, 6], [6, 4])) == [4, 6]
assert level_order(tree_from_walks([4, 6], [4, 6])) == [4, None, 6]
assert level_order(tree_from_walks([1, 2, 3], [3, 2, 1])) == [1, 2, None, 3]
chain = list(range(5000))
assert preorder_of(tree_from_walks(chain, chain)) == chain

# Random trees: walk them, rebuild from the two walks, compare the shapes.
rng = random.Random(96)
for _ in range(200):
    values = rng.sample(range(100), rng.randint(1, 12))
    root = TreeNode(values[0])
    for v in values[1:]:
        node = root
        while True:
            side = rng.choice(("left", "right"))
            if getattr(node, side) is None:
                setattr(node, side, TreeNode(v))
                break
            node = getattr(node, side)
    rebuilt = tree_from_walks(preorder_of(root), inorder_of(root))
    assert level_order(rebuilt) == level_order(root), values
