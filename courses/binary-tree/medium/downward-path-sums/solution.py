from collections import defaultdict


class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def downward_path_sums(root, target):
    seen = defaultdict(int)
    seen[0] = 1
    count = 0
    stack = [(root, 0, False)] if root else []
    while stack:
        node, run, leaving = stack.pop()
        if leaving:
            seen[run] -= 1
            continue
        run += node.val
        count += seen[run - target]
        seen[run] += 1
        stack.append((node, run, True))
        for child in (node.right, node.left):
            if child:
                stack.append((child, run, False))
    return count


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
    ([4, 2, -1, 1, 3, None, 5], 5, 2),
    ([3, -3, 2, 3, None, None, -2], 3, 4),
    ([1, -1, 1], 0, 1),
    ([], 0, 0),
    ([0, 5, 5], 0, 1),          # sibling prefixes must not pair up
    ([0, 0], 0, 3),             # each 0 alone, and 0 -> 0
    ([7], 7, 1),
    ([7], -7, 0),
]
for values, target, expected in cases:
    assert downward_path_sums(build(values), target) == expected, (values, target)


# Cross-check: from every node, walk every downward path and add as it goes.
def brute(root, target):
    starts, stack, total = [], [root] if root else [], 0
    while stack:
        node = stack.pop()
        starts.append(node)
        stack.extend(c for c in (node.left, node.right) if c)
    for start in starts:
        walk = [(start, start.val)]
        while walk:
            node, s = walk.pop()
            total += s == target
            walk.extend((c, s + c.val) for c in (node.left, node.right) if c)
    return total


rng = random.Random(437)
for _ in range(300):
    values = [rng.randint(-3, 3) if i == 0 or rng.random() < 0.8 else None for i in range(rng.randint(0, 14))]
    t, target = build(values), rng.randint(-4, 4)
    assert downward_path_sums(t, target) == brute(t, target), (values, target)

chain = TreeNode(1)
cur = chain
for _ in range(2999):
    cur.left = TreeNode(1)
    cur = cur.left
assert downward_path_sums(chain, 2) == 2999
assert downward_path_sums(chain, 10 ** 6) == 0
