class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def weave(a, b):
    dummy = tail = Node(0)
    while a and b:
        if a.val <= b.val:
            tail.next, a = a, a.next
        else:
            tail.next, b = b, b.next
        tail = tail.next
    tail.next = a or b
    return dummy.next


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

assert to_list(weave(from_list([2, 5, 5, 9]), from_list([3, 5, 12]))) == [2, 3, 5, 5, 5, 9, 12]
assert to_list(weave(from_list([1, 1]), from_list([-4, 0, 1, 30]))) == [-4, 0, 1, 1, 1, 30]
assert to_list(weave(from_list([]), from_list([7, 8]))) == [7, 8]
assert to_list(weave(from_list([]), from_list([]))) == []
assert to_list(weave(from_list([40, 41, 42]), from_list([-3]))) == [-3, 40, 41, 42]


def nodes_of(head):
    out = []
    while head:
        out.append(head)
        head = head.next
    return out


# Random sorted pairs: the result is the sorted union and reuses exactly the input nodes.
rng = random.Random(1207)
for _ in range(200):
    xs = sorted(rng.randint(-5, 5) for _ in range(rng.randint(0, 8)))
    ys = sorted(rng.randint(-5, 5) for _ in range(rng.randint(0, 8)))
    a, b = from_list(xs), from_list(ys)
    before = {id(n) for n in nodes_of(a) + nodes_of(b)}
    merged = weave(a, b)
    assert to_list(merged) == sorted(xs + ys), (xs, ys)
    assert {id(n) for n in nodes_of(merged)} == before
