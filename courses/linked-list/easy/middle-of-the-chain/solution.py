class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def middle(head):
    slow = fast = head
    while fast and fast.next:
        slow = slow.next
        fast = fast.next.next
    return slow


def _chain(values):
    head = None
    for v in reversed(values):
        head = Node(v, head)
    return head


# --- tests ---
assert middle(_chain([1, 2, 3, 4, 5])).val == 3
assert middle(_chain([1, 2, 3, 4])).val == 3
assert middle(_chain([9])).val == 9
assert middle(_chain([1, 2])).val == 2
