from collections import deque


def heaviest_colour(colours, edges):
    n = len(colours)
    out = [[] for _ in range(n)]
    indegree = [0] * n
    for a, b in edges:
        out[a].append(b)
        indegree[b] += 1
    best = [[0] * 26 for _ in range(n)]
    queue = deque(v for v in range(n) if indegree[v] == 0)
    popped = answer = 0
    while queue:
        u = queue.popleft()
        popped += 1
        best[u][ord(colours[u]) - 97] += 1
        answer = max(answer, max(best[u]))
        for v in out[u]:
            row, mine = best[v], best[u]
            for c in range(26):
                if mine[c] > row[c]:
                    row[c] = mine[c]
            indegree[v] -= 1
            if indegree[v] == 0:
                queue.append(v)
    return answer if popped == n else -1


# --- tests ---
import random

assert heaviest_colour("kxkkx", [(0, 1), (1, 2), (0, 3), (3, 2), (2, 4)]) == 3
assert heaviest_colour("xxkkkk", [(0, 1), (1, 3), (2, 3), (3, 4), (4, 5)]) == 4
assert heaviest_colour("aaab", [(0, 1), (1, 2), (2, 3), (3, 1)]) == -1
assert heaviest_colour("aaab", [(0, 1), (1, 2), (3, 3)]) == -1        # a self-loop is a cycle too
assert heaviest_colour("z", []) == 1
assert heaviest_colour("ab", [(0, 1), (1, 0)]) == -1
assert heaviest_colour("qqq", []) == 1                   # no edges: one node per path


def brute(colours, edges):
    n = len(colours)
    out = [[b for a, b in edges if a == u] for u in range(n)]

    def reaches(u, target):
        seen, stack = set(), list(out[u])
        while stack:
            v = stack.pop()
            if v == target:
                return True
            if v not in seen:
                seen.add(v)
                stack.extend(out[v])
        return False

    if any(reaches(v, v) for v in range(n)):
        return -1
    best = 0

    def walk(u, counts):                                  # every path, extended edge by edge
        nonlocal best
        counts[colours[u]] = counts.get(colours[u], 0) + 1
        best = max(best, max(counts.values()))
        for v in out[u]:
            walk(v, counts)
        counts[colours[u]] -= 1

    for start in range(n):
        walk(start, {})
    return best


rng = random.Random(489)
for _ in range(300):
    n = rng.randint(1, 7)
    colours = "".join(rng.choice("ab") for _ in range(n))
    edges = [(rng.randrange(n), rng.randrange(n)) for _ in range(rng.randint(0, 8))]
    if rng.random() < 0.7:                                # mostly acyclic: edges go up in number
        edges = [(a, b) for a, b in edges if a < b]
    assert heaviest_colour(colours, edges) == brute(colours, edges), (colours, edges)
