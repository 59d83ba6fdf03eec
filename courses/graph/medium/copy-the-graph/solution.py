from collections import deque


class Node:
    def __init__(self, val, neighbours=None):
        self.val = val
        self.neighbours = neighbours or []


def copy_graph(start):
    if start is None:
        return None
    copy = {start: Node(start.val)}
    queue = deque([start])
    while queue:
        u = queue.popleft()
        for v in u.neighbours:
            if v not in copy:
                copy[v] = Node(v.val)
                queue.append(v)
            copy[u].neighbours.append(copy[v])
    return copy[start]


# --- tests ---
import random


def make(vals, edges):
    nodes = {v: Node(v) for v in vals}
    for a, b in edges:
        nodes[a].neighbours.append(nodes[b])
        nodes[b].neighbours.append(nodes[a])
    return nodes


def shape(start):
    # every reachable node: value -> neighbour values in order, and the set of node objects
    seen, stack, lists = {start}, [start], {}
    while stack:
        u = stack.pop()
        lists[u.val] = [v.val for v in u.neighbours]
        for v in u.neighbours:
            if v not in seen:
                seen.add(v)
                stack.append(v)
    return lists, seen


def check_copy(start):
    c = copy_graph(start)
    want, originals = shape(start)
    got, copies = shape(c)
    assert c.val == start.val and got == want
    assert not copies & originals


tail = make([5, 8, 2, 9], [(5, 8), (8, 2), (2, 5), (2, 9)])
check_copy(tail[5])
assert shape(copy_graph(tail[5]))[0] == {5: [8, 2], 8: [5, 2], 2: [8, 5, 9], 9: [2]}
lone = copy_graph(Node(7))
assert lone.val == 7 and lone.neighbours == []
assert copy_graph(None) is None
check_copy(make([1, 2], [(1, 2)])[2])

rng = random.Random(133)
for _ in range(200):
    n = rng.randint(1, 8)
    edges = [(rng.randint(1, v - 1), v) for v in range(2, n + 1)]  # a spanning tree keeps it connected
    extra = [(a, b) for a in range(1, n + 1) for b in range(a + 1, n + 1) if (a, b) not in edges]
    edges += rng.sample(extra, rng.randint(0, len(extra)))
    rng.shuffle(edges)
    nodes = make(range(1, n + 1), edges)
    check_copy(nodes[rng.randint(1, n)])
