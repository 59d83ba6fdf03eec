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


assert to_list(reverse_in_blocks(from_list([1, 2, 3, 4, 5]), 2)) == [2, 1, 4, 3, 5]
assert to_list(reverse_in_blocks(from_list([1, 2, 3, 4, 5]), 3)) == [3, 2, 1, 4, 5]
assert to_list(reverse_in_blocks(from_list([1, 2, 3]), 1)) == [1, 2, 3]
assert to_list(reverse_in_blocks(from_list([1, 2, 3, 4]), 4)) == [4, 3, 2, 1]
assert to_list(reverse_in_blocks(from_list([1, 2, 3, 4, 5, 6]), 3)) == [3, 2, 1, 6, 5, 4]
