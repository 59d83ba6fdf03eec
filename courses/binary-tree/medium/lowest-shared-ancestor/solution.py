class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def lowest_shared_ancestor(root, p, q):
    parent = {root.val: None}
    stack = [root]
    while stack:
        node = stack.pop()
        for child in (node.left, node.right):
            if child:
                parent[child.val] = node.val
                stack.append(child)
    ancestors = set()
    while p is not None:
        ancestors.add(p)
        p = parent[p]
    while q not in ancestors:
        q = parent[q]
    return q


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


t = build([20, 14, 9, None, 6, 11, 2, 5, 17, None, None, 13])
cases = [
    (17, 13, 20),
    (14, 5, 14),      # an ancestor of the other value
    (5, 17, 6),
    (5, 14, 14),      # the same pair in the other order
    (11, 13, 9),
    (20, 13, 20),     # the root itself
]
for p, q, expected in cases:
    assert lowest_shared_ancestor(t, p, q) == expected, (p, q)
assert lowest_shared_ancestor(build([8, 3]), 8, 3) == 8
assert lowest_shared_ancestor(build([1, None, 2]), 2, 1) == 1


# Cross-check: the last common node of the two root paths.
def root_path(root, value):
    stack = [(root, [root.val])]
    while stack:
        node, path = stack.pop()
        if node.val == value:
            return path
        stack.extend((c, path + [c.val]) for c in (node.left, node.right) if c)


def brute(root, p, q):
    a, b = root_path(root, p), root_path(root, q)
    k = 0
    while k < min(len(a), len(b)) and a[k] == b[k]:
        k += 1
    return a[k - 1]


def random_tree(rng, n):
    values = rng.sample(range(100), n)
    root = TreeNode(values[0])
    slots = [(root, "left"), (root, "right")]
    for v in values[1:]:
        parent, side = slots.pop(rng.randrange(len(slots)))
        child = TreeNode(v)
        setattr(parent, side, child)
        slots += [(child, "left"), (child, "right")]
    return root, values


rng = random.Random(236)
for _ in range(300):
    root, values = random_tree(rng, rng.randint(2, 15))
    p, q = rng.sample(values, 2)
    assert lowest_shared_ancestor(root, p, q) == brute(root, p, q)

chain = TreeNode(0)
cur = chain
for i in range(1, 50000):
    cur.left = TreeNode(i)
    cur = cur.left
assert lowest_shared_ancestor(chain, 49999, 30000) == 30000
