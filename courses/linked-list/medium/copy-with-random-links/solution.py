class Node:
    def __init__(self, val):
        self.val = val
        self.next = None
        self.random = None


def copy_list(head):
    copies = {None: None}
    node = head
    while node:
        copies[node] = Node(node.val)
        node = node.next
    node = head
    while node:
        copies[node].next = copies[node.next]
        copies[node].random = copies[node.random]
        node = node.next
    return copies[head]


def _build(values, randoms):
    nodes = [Node(v) for v in values]
    for a, b in zip(nodes, nodes[1:]):
        a.next = b
    for node, r in zip(nodes, randoms):
        node.random = None if r is None else nodes[r]
    return nodes[0] if nodes else None


def _shape(head):
    nodes = []
    while head:
        nodes.append(head)
        head = head.next
    index = {id(n): i for i, n in enumerate(nodes)}
    return [(n.val, None if n.random is None else index[id(n.random)]) for n in nodes], nodes


# --- tests ---
import random


def check(values, randoms):
    original = _build(values, randoms)
    old_shape, old_nodes = _shape(original)
    new_shape, new_nodes = _shape(copy_list(original))
    assert new_shape == list(zip(values, randoms)), (values, randoms)
    assert not {id(n) for n in old_nodes} & {id(n) for n in new_nodes}
    assert all(n.random is None or any(n.random is m for m in new_nodes) for n in new_nodes)
    assert _shape(original)[0] == old_shape


check([4, 9, 4, 2], [3, None, 0, 2])
check([5], [0])
assert copy_list(None) is None
check([7, 7, 7], [2, 2, None])

rng = random.Random(2291)
for _ in range(200):
    n = rng.randint(1, 12)
    check([rng.randint(-2, 2) for _ in range(n)],
          [rng.choice([None] + list(range(n))) for _ in range(n)])
