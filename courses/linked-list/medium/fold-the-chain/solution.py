class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def fold(head):
    if not head or not head.next:
        return head
    slow, fast = head, head.next
    while fast and fast.next:
        slow, fast = slow.next, fast.next.next
    second, slow.next = slow.next, None
    prev = None
    while second:
        second.next, prev, second = prev, second, second.next
    first, second = head, prev
    while second:
        after_first, after_second = first.next, second.next
        first.next, second.next = second, after_first
        first, second = after_first, after_second
    return head


def _chain(values):
    head = None
    for v in reversed(values):
        head = Node(v, head)
    return head


def _values(node):
    out = []
    while node:
        out.append(node.val)
        node = node.next
    return out


# --- tests ---
import random

assert _values(fold(_chain([3, 8, 1, 6, 2, 9]))) == [3, 9, 8, 2, 1, 6]
assert _values(fold(_chain([5, 0, 7, 4, 1]))) == [5, 1, 0, 4, 7]
assert _values(fold(_chain([42]))) == [42]
assert _values(fold(_chain([1, 2]))) == [1, 2]
assert fold(None) is None


def nodes_of(head):
    out = []
    while head:
        out.append(head)
        head = head.next
    return out


# Against pairing from both ends of an array, and the same nodes relinked (no copies).
rng = random.Random(5517)
for _ in range(200):
    values = [rng.randint(0, 999) for _ in range(rng.randint(1, 12))]
    head = _chain(values)
    nodes = nodes_of(head)
    order = []
    lo, hi = 0, len(nodes) - 1
    while lo <= hi:
        order.append(nodes[lo])
        if lo != hi:
            order.append(nodes[hi])
        lo, hi = lo + 1, hi - 1
    assert nodes_of(fold(head)) == order, values
