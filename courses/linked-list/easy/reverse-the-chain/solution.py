class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def reverse_chain(head):
    prev, cur = None, head
    while cur:
        nxt = cur.next
        cur.next = prev
        prev, cur = cur, nxt
    return prev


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


assert to_list(reverse_chain(from_list([1, 2, 3, 4]))) == [4, 3, 2, 1]
assert to_list(reverse_chain(from_list([]))) == []
assert to_list(reverse_chain(from_list([7]))) == [7]
assert to_list(reverse_chain(from_list([1, 2]))) == [2, 1]
