class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def balanced_from_sorted(nums):
    def build(lo, hi):
        if lo >= hi:
            return None
        mid = (lo + hi - 1) // 2
        return TreeNode(nums[mid], build(lo, mid), build(mid + 1, hi))

    return build(0, len(nums))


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


def height(node):
    return 0 if node is None else 1 + max(height(node.left), height(node.right))


def balanced(node):
    return node is None or (abs(height(node.left) - height(node.right)) <= 1
                            and balanced(node.left) and balanced(node.right))


def in_order(node):
    return in_order(node.left) + [node.val] + in_order(node.right) if node else []


assert level_order(balanced_from_sorted([2, 5, 8, 11, 14, 17])) == [8, 2, 14, None, 5, 11, 17]
assert level_order(balanced_from_sorted([-4])) == [-4]
assert balanced_from_sorted([]) is None
for n in range(40):
    tree = balanced_from_sorted(list(range(n)))
    assert balanced(tree) and in_order(tree) == list(range(n))
big = balanced_from_sorted(list(range(1000)))
assert balanced(big) and height(big) == 10
