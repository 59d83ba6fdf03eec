class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def sort_chain(head):
    if head is None or head.next is None:
        return head
    slow, fast = head, head.next
    while fast and fast.next:
        slow = slow.next
        fast = fast.next.next
    second = slow.next
    slow.next = None
    a, b = sort_chain(head), sort_chain(second)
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
import random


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


assert to_list(sort_chain(from_list([7, 3, 9, 3, -2]))) == [-2, 3, 3, 7, 9]
assert to_list(sort_chain(from_list([5, 1]))) == [1, 5]
for values in ([], [4], [3, 3, 1, 3], [1, 2, 3]):
    assert to_list(sort_chain(from_list(values))) == sorted(values), values

# the nodes are relinked, not copied: the same node objects come back
nodes = from_list([2, 9, 1])
originals = set()
n = nodes
while n:
    originals.add(id(n))
    n = n.next
head = sort_chain(nodes)
relinked = set()
while head:
    relinked.add(id(head))
    head = head.next
assert relinked == originals

rng = random.Random(148)
for _ in range(300):
    values = [rng.randint(-5, 5) for _ in range(rng.randint(0, 12))]
    assert to_list(sort_chain(from_list(values))) == sorted(values), values
