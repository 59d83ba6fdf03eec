class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def middle(head):
    slow = fast = head
    while fast and fast.next:
        slow = slow.next
        fast = fast.next.next
    return slow


def _nodes(values):
    nodes = [Node(v) for v in values]
    for a, b in zip(nodes, nodes[1:]):
        a.next = b
    return nodes


# --- tests ---
nodes = _nodes([8, 3, 11, 6, 2, 14, 9])
assert middle(nodes[0]) is nodes[3] and nodes[3].val == 6
nodes = _nodes([5, 12, 7, 20])
assert middle(nodes[0]) is nodes[2] and nodes[2].val == 7

for values, index in [([-40], 0), ([1, 2], 1), ([4, 4, 4], 1), (list(range(2000)), 1000)]:
    nodes = _nodes(values)
    assert middle(nodes[0]) is nodes[index], values[:8]
