class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def tree_under_the_largest(nums):
    def build(lo, hi):
        if lo >= hi:
            return None
        top = max(range(lo, hi), key=nums.__getitem__)
        return TreeNode(nums[top], build(lo, top), build(top + 1, hi))

    return build(0, len(nums))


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


def in_order(node):
    return in_order(node.left) + [node.val] + in_order(node.right) if node else []


def above_its_children(node):
    if node is None:
        return True
    return all(child is None or child.val < node.val for child in (node.left, node.right)) \
        and above_its_children(node.left) and above_its_children(node.right)


assert level_order(tree_under_the_largest([5, 12, 3, 8, 10, 1, 6])) == \
    [12, 5, 10, None, None, 8, 6, 3, None, 1]
assert level_order(tree_under_the_largest([1, 3, 6, 10, 15])) == [15, 10, None, 6, None, 3, None, 1]
assert level_order(tree_under_the_largest([2, 4, 9])) == [9, 4, None, 2]
assert level_order(tree_under_the_largest([-3])) == [-3]
assert tree_under_the_largest([]) is None
assert level_order(tree_under_the_largest([9, 4, 2])) == [9, None, 4, None, 2]

# The tree is fixed by two facts: its in-order walk is the list, and every parent is larger
# than its children. Check both on random lists of distinct values.
rng = random.Random(6540)
for _ in range(300):
    nums = rng.sample(range(-40, 40), rng.randint(1, 14))
    tree = tree_under_the_largest(nums)
    assert in_order(tree) == nums and above_its_children(tree), nums

chain = tree_under_the_largest(list(range(600)))
assert level_order(chain)[:3] == [599, 598, None]
