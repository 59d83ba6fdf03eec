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
original = _build([7, 13, 11], [None, 0, 2])
shape, new_nodes = _shape(copy_list(original))
assert shape == [(7, None), (13, 0), (11, 2)]
assert all(n is not original for n in new_nodes)
assert copy_list(None) is None
assert _shape(copy_list(_build([1], [0])))[0] == [(1, 0)]
