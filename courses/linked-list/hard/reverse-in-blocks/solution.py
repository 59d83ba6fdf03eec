class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def reverse_in_blocks(head, k):
    dummy = Node(0, head)
    before = dummy
    while True:
        probe = before
        for _ in range(k):
            probe = probe.next
            if probe is None:
                return dummy.next
        after = probe.next
        first = before.next
        prev, cur = after, first
        while cur is not after:
            nxt = cur.next
            cur.next = prev
            prev, cur = cur, nxt
        before.next = prev
        before = first


# --- tests ---
def from_list(values):
    head = None
    for v in reversed(values):
        head = Node(v, head)
    return head


def to_list(head):
    out = []
    while head:
        out.append(head.val)
        head = head.next
    return out


import random

assert to_list(reverse_in_blocks(from_list([40, 10, 70, 20, 60, 30, 50]), 3)) == [70, 10, 40, 30, 60, 20, 50]
assert to_list(reverse_in_blocks(from_list([5, 8, 2, 9]), 4)) == [9, 2, 8, 5]
assert to_list(reverse_in_blocks(from_list([5, 8, 2, 9]), 1)) == [5, 8, 2, 9]
assert to_list(reverse_in_blocks(from_list([1, 2, 3, 4, 5, 6]), 3)) == [3, 2, 1, 6, 5, 4]
assert to_list(reverse_in_blocks(from_list([-1]), 1)) == [-1]


def nodes_of(head):
    out = []
    while head:
        out.append(head)
        head = head.next
    return out


# Against reversing slices of the node array; the same nodes must come back, relinked.
rng = random.Random(7431)
for _ in range(300):
    n = rng.randint(1, 13)
    k = rng.randint(1, n)
    head = from_list([rng.randint(-9, 9) for _ in range(n)])
    nodes = nodes_of(head)
    full = n - n % k
    expected = [x for i in range(0, full, k) for x in reversed(nodes[i:i + k])] + nodes[full:]
    assert nodes_of(reverse_in_blocks(head, k)) == expected, (n, k)
