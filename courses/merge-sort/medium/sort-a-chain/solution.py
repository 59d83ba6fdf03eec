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


assert to_list(sort_chain(from_list([4, 2, 1, 3]))) == [1, 2, 3, 4]
assert to_list(sort_chain(from_list([-1, 5, 3, 4, 0]))) == [-1, 0, 3, 4, 5]
assert to_list(sort_chain(from_list([]))) == []
assert to_list(sort_chain(from_list([2, 1]))) == [1, 2]
assert to_list(sort_chain(from_list([3, 3, 1, 3]))) == [1, 3, 3, 3]
