def fragile_links(n, links):
    adj = [[] for _ in range(n)]
    for a, b in links:
        adj[a].append(b)
        adj[b].append(a)
    disc = [-1] * n
    low = [0] * n
    bridges = []
    timer = 0
    for root in range(n):
        if disc[root] != -1:
            continue
        disc[root] = low[root] = timer
        timer += 1
        stack = [(root, -1, iter(adj[root]))]
        while stack:
            u, parent, it = stack[-1]
            advanced = False
            for v in it:
                if v == parent:
                    continue
                if disc[v] == -1:
                    disc[v] = low[v] = timer
                    timer += 1
                    stack.append((v, u, iter(adj[v])))
                    advanced = True
                    break
                low[u] = min(low[u], disc[v])
            if not advanced:
                stack.pop()
                if parent != -1:
                    low[parent] = min(low[parent], low[u])
                    if low[u] > disc[parent]:
                        bridges.append(sorted([parent, u]))
    return sorted(bridges)


# --- tests ---
import random

assert fragile_links(7, [[0, 1], [1, 2], [2, 0], [2, 3], [3, 4], [4, 5], [5, 3], [4, 6]]) == [[2, 3], [4, 6]]
assert fragile_links(3, [[1, 2], [0, 1]]) == [[0, 1], [1, 2]]
for n, links, expected in [
    (2, [[1, 0]], [[0, 1]]),                         # the pair comes back ordered
    (3, [[0, 1], [1, 2], [2, 0]], []),               # a cycle has no bridge
    (4, [[0, 1], [1, 2], [2, 3], [3, 0], [0, 2]], []),
    (5, [[0, 1], [0, 2], [0, 3], [0, 4]], [[0, 1], [0, 2], [0, 3], [0, 4]]),  # a star
]:
    assert fragile_links(n, links) == expected, links
chain = [[i, i + 1] for i in range(5000)]
assert fragile_links(5001, chain) == chain       # deep DFS without recursion


def fragile_by_removal(n, links):
    def connected(ls):
        adj = [[] for _ in range(n)]
        for a, b in ls:
            adj[a].append(b)
            adj[b].append(a)
        seen, stack = {0}, [0]
        while stack:
            for v in adj[stack.pop()]:
                if v not in seen:
                    seen.add(v)
                    stack.append(v)
        return len(seen) == n

    return sorted(sorted(l) for i, l in enumerate(links) if not connected(links[:i] + links[i + 1:]))


rng = random.Random(1192)
for _ in range(300):
    n = rng.randint(2, 7)
    links = [[rng.randrange(v), v] for v in range(1, n)]       # a spanning tree: connected
    rng.shuffle(links)
    others = [[a, b] for a in range(n) for b in range(a + 1, n) if [a, b] not in links]
    links += rng.sample(others, rng.randint(0, min(4, len(others))))
    links = [l[::-1] if rng.random() < 0.5 else l for l in links]
    assert fragile_links(n, links) == fragile_by_removal(n, links), (n, links)
