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
import random
from itertools import product

assert can_split_teams(6, [[0, 3], [3, 1], [1, 4], [2, 5]]) is True
assert can_split_teams(5, [[0, 1], [1, 2], [2, 3], [3, 4], [4, 0]]) is False
for n, rivals, expected in [
    (1, [], True),
    (5, [[0, 1], [2, 3], [3, 4], [4, 2]], False),   # the odd cycle is not in person 0's part
    (2, [[0, 1], [1, 0]], True),                    # a pair listed both ways
    (4, [[0, 1], [1, 2], [2, 3], [3, 0]], True),    # an even ring
]:
    assert can_split_teams(n, rivals) is expected, (n, rivals)


def split_by_trying(n, rivals):
    return any(all(teams[a] != teams[b] for a, b in rivals) for teams in product((0, 1), repeat=n))


rng = random.Random(785)
for _ in range(300):
    n = rng.randint(1, 7)
    pairs = [[a, b] for a in range(n) for b in range(a + 1, n)]
    rivals = rng.sample(pairs, rng.randint(0, min(len(pairs), 8)))
    assert can_split_teams(n, rivals) is split_by_trying(n, rivals), (n, rivals)
