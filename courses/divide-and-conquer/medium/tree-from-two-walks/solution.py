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


assert level_order(tree_from_walks([3, 9, 20, 15, 7], [9, 3, 15, 20, 7])) == [3, 9, 20, None, None, 15, 7]
assert level_order(tree_from_walks([-1], [-1])) == [-1]
assert level_order(tree_from_walks([1, 2, 3], [3, 2, 1])) == [1, 2, None, 3]
chain = list(range(3000))
assert preorder_of(tree_from_walks(chain, chain)) == chain
