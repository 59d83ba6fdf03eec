class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def meeting_node(a, b):
    p, q = a, b
    while p is not q:
        p = p.next if p is not None else b
        q = q.next if q is not None else a
    return p


def _chain(values, rest=None):
    head = rest
    for v in reversed(values):
        head = Node(v, head)
    return head


# --- tests ---
import random

shared = _chain([6, 2, 8])
assert meeting_node(_chain([13], shared), _chain([5, 1, 7, 9], shared)) is shared
shared = _chain([3, 11])
assert meeting_node(_chain([4, 9], shared), _chain([15, 2, 7], shared)) is shared
assert meeting_node(_chain([6, 1, 5]), _chain([8, 1, 5])) is None
shared = _chain([10, 2])
assert meeting_node(shared, _chain([12], shared)) is shared
same = _chain([5, 6, 7])
assert meeting_node(same, same) is same
tail = Node(-1)
assert meeting_node(_chain([1, 2, 3, 4], tail), tail) is tail
assert meeting_node(Node(0), Node(0)) is None


def brute(a, b):
    # Check every node of b against every node of a.
    while b is not None:
        p = a
        while p is not None:
            if p is b:
                return b
            p = p.next
        b = b.next
    return None


rng = random.Random(3380)
for _ in range(300):
    tail = _chain([rng.randint(0, 3) for _ in range(rng.randint(0, 4))])
    a = _chain([rng.randint(0, 3) for _ in range(rng.randint(0, 5))], tail)
    b = _chain([rng.randint(0, 3) for _ in range(rng.randint(0, 5))], tail)
    if a is None or b is None:
        continue
    assert meeting_node(a, b) is brute(a, b)
