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
def make(n, edges):
    nodes = {i: Node(i) for i in range(1, n + 1)}
    for a, b in edges:
        nodes[a].neighbours.append(nodes[b])
        nodes[b].neighbours.append(nodes[a])
    return nodes


def edges_of(start):
    seen, stack, out = {start}, [start], set()
    while stack:
        u = stack.pop()
        for v in u.neighbours:
            out.add((min(u.val, v.val), max(u.val, v.val)))
            if v not in seen:
                seen.add(v)
                stack.append(v)
    return out, seen


square = make(4, [(1, 2), (2, 3), (3, 4), (4, 1)])
c = copy_graph(square[1])
assert edges_of(c)[0] == {(1, 2), (2, 3), (3, 4), (1, 4)}
assert not edges_of(c)[1] & set(square.values())
assert copy_graph(None) is None
lone = copy_graph(Node(7))
assert lone.val == 7 and lone.neighbours == []
