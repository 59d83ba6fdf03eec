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
            out.append("#")
        else:
            out.append(str(node.val))
            stack.append(node.right)
            stack.append(node.left)
    return ",".join(out)


def decode(text):
    tokens = text.split(",")
    holder = TreeNode(0)
    slots = [(holder, "left")]
    for tok in tokens:
        parent, side = slots.pop()
        if tok == "#":
            continue
        node = TreeNode(int(tok))
        setattr(parent, side, node)
        slots.append((node, "right"))
        slots.append((node, "left"))
    return holder.left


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


def shape(node):
    return (node.val, shape(node.left), shape(node.right)) if node else None


t = build([6, -2, 9, None, 4, 8])
assert encode(t) == "6,-2,#,4,#,#,9,8,#,#,#"
assert shape(decode(encode(t))) == shape(t)
t = build([3, 3])
assert encode(t) == "3,3,#,#,#"
back = decode(encode(t))
assert back.left.val == 3 and back.right is None
assert encode(None) == "#" and decode("#") is None
left, right = TreeNode(1, TreeNode(2)), TreeNode(1, None, TreeNode(2))
assert shape(decode(encode(left))) != shape(decode(encode(right)))
big = TreeNode(-100000, None, TreeNode(100000))
assert shape(decode(encode(big))) == shape(big)

# Round trips on random trees with negative and multi-digit values.
rng = random.Random(297)
for _ in range(300):
    values = [rng.randint(-120, 120) if i == 0 or rng.random() < 0.8 else None for i in range(rng.randint(0, 20))]
    t = build(values)
    assert shape(decode(encode(t))) == shape(t), values

chain = None
for v in range(8000):
    chain = TreeNode(-v, chain) if v % 2 else TreeNode(-v, None, chain)
assert encode(decode(encode(chain))) == encode(chain)
