class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def encode(root):
    out, stack = [], [root]
    while stack:
        node = stack.pop()
        if node is None:
            out.append(",#")
        else:
            out.append("," + str(node.val))
            stack.append(node.right)
            stack.append(node.left)
    return "".join(out)


def contains_copy(tree, pattern):
    return encode(pattern) in encode(tree)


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


cases = [
    ([1, 8, 6, None, None, 8, 2, 4, 9], [8, 4, 9], True),
    ([1, 8, 6, None, None, 8, 2, 4, 9, None, None, None, None, 3], [8, 4, 9], False),
    ([7, 4, 9, 2, 6], [4, 2, 6], True),
    ([7, 4, 9, 2, 6, None, None, None, None, 5], [4, 2, 6], False),   # extra descendant
    ([7, 12], [2], False),                                            # "2,#,#" inside "12,#,#"
    ([12], [2], False),
    ([12, 3], [2], False),
    ([12, 3], [3], True),
    ([5], [5], True),                                                 # the whole tree
    ([1, 1], [1], True),
    ([-4, 8, -4, None, None, 8], [-4, 8], True),                      # the right -4 with its left 8
    ([-4, 8, -4, None, None, None, 8], [-4, 8], False),               # there the 8 hangs right
]
for tree, pattern, expected in cases:
    assert contains_copy(build(tree), build(pattern)) is expected, (tree, pattern)


# Cross-check: try every node of the tree with a direct shape comparison.
def shape(node):
    return None if node is None else (node.val, shape(node.left), shape(node.right))


def brute(tree, pattern):
    want, stack = shape(pattern), [tree]
    while stack:
        node = stack.pop()
        if shape(node) == want:
            return True
        stack.extend(c for c in (node.left, node.right) if c)
    return False


def random_values(rng, n):
    return [rng.randint(0, 2) if i == 0 or rng.random() < 0.8 else None for i in range(n)]


rng = random.Random(572)
for _ in range(400):
    tree = build(random_values(rng, rng.randint(1, 12)))
    pattern = build(random_values(rng, rng.randint(1, 4)))
    assert contains_copy(tree, pattern) == brute(tree, pattern)

# Deep chains: the pattern is the bottom 600 nodes of a 3000-node chain.
tree = TreeNode(0)
cur = tree
for i in range(1, 3000):
    cur.left = TreeNode(i % 7)
    cur = cur.left
pattern = TreeNode(2400 % 7)
cur = pattern
for i in range(2401, 3000):
    cur.left = TreeNode(i % 7)
    cur = cur.left
assert contains_copy(tree, pattern) is True
cur.right = TreeNode(5)
assert contains_copy(tree, pattern) is False
