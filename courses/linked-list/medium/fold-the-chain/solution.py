class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def fold(head):
    if not head or not head.next:
        return head
    slow, fast = head, head.next
    while fast and fast.next:
        slow, fast = slow.next, fast.next.next
    second, slow.next = slow.next, None
    prev = None
    while second:
        second.next, prev, second = prev, second, second.next
    first, second = head, prev
    while second:
        after_first, after_second = first.next, second.next
        first.next, second.next = second, after_first
        first, second = after_first, after_second
    return head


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
assert _values(fold(_chain([1, 2, 3, 4, 5]))) == [1, 5, 2, 4, 3]
assert _values(fold(_chain([1, 2, 3, 4]))) == [1, 4, 2, 3]
assert _values(fold(_chain([1]))) == [1]
assert _values(fold(_chain([1, 2]))) == [1, 2]
assert fold(None) is None
