class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def drop_kth_from_end(head, k):
    dummy = Node(0, head)
    lead = trail = dummy
    for _ in range(k):
        lead = lead.next
    while lead.next:
        lead = lead.next
        trail = trail.next
    trail.next = trail.next.next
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

assert to_list(drop_kth_from_end(from_list([4, 13, 9, 21, 6, 17]), 2)) == [4, 13, 9, 21, 17]
assert to_list(drop_kth_from_end(from_list([7, 1, 8, 2, 6]), 5)) == [1, 8, 2, 6]
assert to_list(drop_kth_from_end(from_list([5, 9, 5, 9]), 3)) == [5, 5, 9]
assert to_list(drop_kth_from_end(from_list([3]), 1)) == []
assert to_list(drop_kth_from_end(from_list([5, 5]), 1)) == [5]

# Against deleting by index from a Python list, for every k of random lists.
rng = random.Random(4786)
for _ in range(60):
    values = [rng.randint(-100, 100) for _ in range(rng.randint(1, 9))]
    for k in range(1, len(values) + 1):
        expected = values[:len(values) - k] + values[len(values) - k + 1:]
        assert to_list(drop_kth_from_end(from_list(values), k)) == expected, (values, k)
