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


t = build([1, 2, 3, None, None, 4, 5])
assert encode(t) == "1,2,#,#,3,4,#,#,5,#,#"
assert shape(decode(encode(t))) == shape(t)
assert encode(None) == "#" and decode("#") is None
left, right = TreeNode(1, TreeNode(2)), TreeNode(1, None, TreeNode(2))
assert shape(decode(encode(left))) != shape(decode(encode(right)))
chain = None
for v in range(5000):
    chain = TreeNode(-v, chain)
assert encode(decode(encode(chain))) == encode(chain)
