from collections import deque


def can_split_teams(n, rivals):
    adj = [[] for _ in range(n)]
    for a, b in rivals:
        adj[a].append(b)
        adj[b].append(a)
    team = [-1] * n
    for start in range(n):
        if team[start] != -1:
            continue
        team[start] = 0
        queue = deque([start])
        while queue:
            u = queue.popleft()
            for v in adj[u]:
                if team[v] == -1:
                    team[v] = 1 - team[u]
                    queue.append(v)
                elif team[v] == team[u]:
                    return False
    return True


# --- tests ---
assert can_split_teams(4, [[0, 1], [1, 2], [2, 3], [3, 0]]) is True
assert can_split_teams(3, [[0, 1], [1, 2], [2, 0]]) is False
assert can_split_teams(1, []) is True
assert can_split_teams(5, [[0, 1], [2, 3], [3, 4], [4, 2]]) is False
assert can_split_teams(2, [[0, 1], [1, 0]]) is True
