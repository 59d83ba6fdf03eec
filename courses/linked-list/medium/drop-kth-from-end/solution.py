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


assert to_list(drop_kth_from_end(from_list([1, 2, 3, 4, 5]), 2)) == [1, 2, 3, 5]
assert to_list(drop_kth_from_end(from_list([1]), 1)) == []
assert to_list(drop_kth_from_end(from_list([1, 2, 3]), 3)) == [2, 3]
assert to_list(drop_kth_from_end(from_list([1, 2, 3]), 1)) == [1, 2]
