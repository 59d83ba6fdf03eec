class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def weave(a, b):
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


assert to_list(weave(from_list([1, 2, 4]), from_list([1, 3, 4]))) == [1, 1, 2, 3, 4, 4]
assert to_list(weave(from_list([]), from_list([0]))) == [0]
assert to_list(weave(from_list([]), from_list([]))) == []
assert to_list(weave(from_list([5, 6, 7]), from_list([1]))) == [1, 5, 6, 7]
