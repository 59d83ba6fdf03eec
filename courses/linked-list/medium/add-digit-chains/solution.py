class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def add_chains(a, b):
    dummy = tail = Node(0)
    carry = 0
    while a or b or carry:
        total = carry + (a.val if a else 0) + (b.val if b else 0)
        tail.next = tail = Node(total % 10)
        carry = total // 10
        a = a.next if a else None
        b = b.next if b else None
    return dummy.next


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
assert _values(add_chains(_chain([2, 4, 3]), _chain([5, 6, 4]))) == [7, 0, 8]
assert _values(add_chains(_chain([0]), _chain([0]))) == [0]
assert _values(add_chains(_chain([5]), _chain([5]))) == [0, 1]
assert _values(add_chains(_chain([9, 9, 9]), _chain([1]))) == [0, 0, 0, 1]
