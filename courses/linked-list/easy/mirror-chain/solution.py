class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def _reverse(head):
    prev = None
    while head:
        head.next, prev, head = prev, head, head.next
    return prev


def is_mirror(head):
    slow = fast = head
    while fast.next and fast.next.next:
        slow, fast = slow.next, fast.next.next
    back = _reverse(slow.next)
    front, probe, same = head, back, True
    while probe:
        if front.val != probe.val:
            same = False
            break
        front, probe = front.next, probe.next
    slow.next = _reverse(back)
    return same


def _chain(values):
    head = None
    for v in reversed(values):
        head = Node(v, head)
    return head


def _nodes(head):
    out = []
    while head:
        out.append(head)
        head = head.next
    return out


# --- tests ---
import random

for values, expected in [([4, 0, 9, 9, 0, 4], True), ([3, 7, 7, 3], True), ([9, 4, 1, 4, 9], True), ([5, 2, 5, 2], False),
                         ([-8], True), ([6, 6], True), ([6, -6], False), ([1, 2, 3, 2, 2], False),
                         ([0, 1, 0, 0], False), ([4, 1, 2, 4], False)]:
    head = _chain(values)
    before = _nodes(head)
    assert is_mirror(head) is expected, values
    assert _nodes(head) == before, values

# Random lists, half of them built as mirrors, against the copy-and-reverse check.
rng = random.Random(8125)
for _ in range(300):
    half = [rng.randint(0, 2) for _ in range(rng.randint(0, 5))]
    values = rng.choice([half + half[::-1], half + [rng.randint(0, 2)] + half[::-1],
                         [rng.randint(0, 2) for _ in range(rng.randint(1, 10))]])
    if values:
        assert is_mirror(_chain(values)) == (values == values[::-1]), values
