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
assert heaviest_colour("abaca", [(0, 1), (0, 2), (2, 3), (3, 4)]) == 3
assert heaviest_colour("a", [(0, 0)]) == -1
assert heaviest_colour("z", []) == 1
assert heaviest_colour("aba", [(0, 1), (1, 2), (0, 2)]) == 2
assert heaviest_colour("ab", [(0, 1), (1, 0)]) == -1
