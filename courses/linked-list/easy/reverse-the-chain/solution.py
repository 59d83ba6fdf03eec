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


assert to_list(reverse_chain(from_list([6, -1, 15, 4]))) == [4, 15, -1, 6]
assert to_list(reverse_chain(from_list([30]))) == [30]
assert to_list(reverse_chain(from_list([9, 9, 2]))) == [2, 9, 9]
assert to_list(reverse_chain(from_list([]))) == []
assert to_list(reverse_chain(from_list([2, 2, -7]))) == [-7, 2, 2]

# The nodes themselves are turned around (no copies), and a long list needs no recursion.
head = from_list(list(range(10000)))
tail = head
while tail.next:
    tail = tail.next
new_head = reverse_chain(head)
assert new_head is tail and head.next is None
assert to_list(new_head) == list(range(9999, -1, -1))
