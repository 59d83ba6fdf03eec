class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def add_chains(a, b):
    dummy = tail = Node(0)
    carry = 0
    while a or b or carry:
        total = carry + (a.val if a else 0) + (b.val if b else 0)
        tail.next = tail = Node(total % 10)
        carry = total // 10
        a = a.next if a else None
        b = b.next if b else None
    return dummy.next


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

assert _values(add_chains(_chain([8, 0, 6]), _chain([7, 9]))) == [5, 0, 7]
assert _values(add_chains(_chain([6, 9]), _chain([4]))) == [0, 0, 1]
assert _values(add_chains(_chain([0]), _chain([0]))) == [0]
assert _values(add_chains(_chain([0]), _chain([3, 2]))) == [3, 2]
assert _values(add_chains(_chain([9] * 250), _chain([1]))) == [0] * 250 + [1]


def digits(n):
    return [int(d) for d in reversed(str(n))]


# Against integer addition on random numbers of different lengths.
rng = random.Random(6604)
for _ in range(300):
    x, y = rng.randint(0, 10 ** rng.randint(1, 30)), rng.randint(0, 10 ** rng.randint(1, 30))
    assert _values(add_chains(_chain(digits(x)), _chain(digits(y)))) == digits(x + y), (x, y)
