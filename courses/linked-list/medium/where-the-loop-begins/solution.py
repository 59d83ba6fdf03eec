class Node:
    def __init__(self, val, next=None):
        self.val = val
        self.next = next


def loop_start(head):
    slow = fast = head
    while fast and fast.next:
        slow = slow.next
        fast = fast.next.next
        if slow is fast:
            slow = head
            while slow is not fast:
                slow = slow.next
                fast = fast.next
            return slow
    return None


# --- tests ---
def build(values, pos):
    nodes = [Node(v) for v in values]
    for a, b in zip(nodes, nodes[1:]):
        a.next = b
    if pos >= 0:
        nodes[-1].next = nodes[pos]
    return nodes[0] if nodes else None, nodes


head, nodes = build([3, 2, 0, -4], 1)
assert loop_start(head) is nodes[1]
head, nodes = build([1], -1)
assert loop_start(head) is None
head, nodes = build([1], 0)
assert loop_start(head) is nodes[0]
head, nodes = build(list(range(10)), 7)
assert loop_start(head) is nodes[7]
assert loop_start(None) is None
