class TreeNode:
    def __init__(self, val, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


def robbery_on_tree(root):
    order, stack = [], [root] if root else []
    while stack:
        node = stack.pop()
        order.append(node)
        stack.extend(child for child in (node.left, node.right) if child)
    pair = {None: (0, 0)}                     # node -> (best with it taken, best without it)
    for node in reversed(order):              # children before their parent
        lt, ls = pair[node.left]
        rt, rs = pair[node.right]
        pair[node] = (node.val + ls + rs, max(lt, ls) + max(rt, rs))
    return max(pair[root])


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


assert robbery_on_tree(build([5, 9, 2, 1, None, None, 8])) == 17
assert robbery_on_tree(build([4, 1, None, 2, None, None, 7])) == 11
assert robbery_on_tree(None) == 0
assert robbery_on_tree(build([6])) == 6
assert robbery_on_tree(build([10, 3, 4])) == 10

# a chain far deeper than the recursion limit: values 1, 2, 1, 2, ...
chain = TreeNode(1)
tip = chain
for i in range(1, 6000):
    tip.left = TreeNode(2 if i % 2 else 1)
    tip = tip.left
assert robbery_on_tree(chain) == 6000


def brute(root):
    nodes, parent_of = [], {}
    stack = [root] if root else []
    while stack:
        node = stack.pop()
        nodes.append(node)
        for child in (node.left, node.right):
            if child:
                parent_of[child] = node
                stack.append(child)
    best = 0
    for mask in range(1 << len(nodes)):
        chosen = {nodes[i] for i in range(len(nodes)) if mask >> i & 1}
        if all(parent_of.get(node) not in chosen for node in chosen):
            best = max(best, sum(node.val for node in chosen))
    return best


def random_tree(rng, size):
    if size == 0:
        return None
    root = TreeNode(rng.randint(0, 12))
    spots = [(root, "left"), (root, "right")]
    for _ in range(size - 1):
        node, side = spots.pop(rng.randrange(len(spots)))
        child = TreeNode(rng.randint(0, 12))
        setattr(node, side, child)
        spots += [(child, "left"), (child, "right")]
    return root


rng = random.Random(58)
for _ in range(300):
    tree = random_tree(rng, rng.randint(0, 10))
    assert robbery_on_tree(tree) == brute(tree)
