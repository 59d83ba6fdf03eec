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


import random

head, nodes = build([6, 1, 8, 3, 5, 2], 2)
assert loop_start(head) is nodes[2]
head, nodes = build([4, 7], -1)
assert loop_start(head) is None
head, nodes = build([9], 0)
assert loop_start(head) is nodes[0]
head, nodes = build([3, 3, 3, 3], 3)
assert loop_start(head) is nodes[3]
head, nodes = build(list(range(20000)), 0)
assert loop_start(head) is nodes[0]
assert loop_start(None) is None


def brute(head):
    # The first node seen twice while following next.
    seen = set()
    while head is not None and id(head) not in seen:
        seen.add(id(head))
        head = head.next
    return head


# Every cycle position of random lengths, and the list is left as it was.
rng = random.Random(1934)
for _ in range(100):
    n = rng.randint(1, 15)
    for pos in range(-1, n):
        head, nodes = build([rng.randint(-5, 5) for _ in range(n)], pos)
        links = [node.next for node in nodes]
        assert loop_start(head) is brute(head), (n, pos)
        assert [node.next for node in nodes] == links
