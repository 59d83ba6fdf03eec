from collections import deque


def nearest_exit(maze, entrance):
    m, n = len(maze), len(maze[0])
    seen = {tuple(entrance)}
    queue = deque([(entrance[0], entrance[1], 0)])
    while queue:
        r, c, d = queue.popleft()
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < m and 0 <= nc < n and maze[nr][nc] == "." and (nr, nc) not in seen:
                if nr in (0, m - 1) or nc in (0, n - 1):
                    return d + 1
                seen.add((nr, nc))
                queue.append((nr, nc, d + 1))
    return -1


# --- tests ---
import random

assert nearest_exit(["+++++", "+...+", "+.+..", "+++++"], (1, 1)) == 4
assert nearest_exit(["+.+", "+.+", "+++"], (0, 1)) == -1
assert nearest_exit([".+", "++"], (0, 0)) == -1
assert nearest_exit(["..+"], (0, 0)) == 1
for maze, entrance, steps in [
    (["."], (0, 0), -1),                       # a one-cell maze has no other border cell
    (["+.+", "+.+", "+.+"], (1, 1), 1),        # both ends of the corridor are exits
    (["+++", "+.+", "+++"], (1, 1), -1),       # walled in
]:
    assert nearest_exit(maze, entrance) == steps, maze


def exit_by_rounds(maze, entrance):
    m, n = len(maze), len(maze[0])
    reach, steps = {tuple(entrance)}, 0
    while True:
        grown = set(reach)
        for r, c in reach:
            for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if 0 <= nr < m and 0 <= nc < n and maze[nr][nc] == ".":
                    grown.add((nr, nc))
        if grown == reach:
            return -1
        reach, steps = grown, steps + 1
        if any((r in (0, m - 1) or c in (0, n - 1)) and (r, c) != tuple(entrance) for r, c in reach):
            return steps


rng = random.Random(1926)
for _ in range(300):
    m, n = rng.randint(1, 5), rng.randint(1, 5)
    rows = [[rng.choice("..+") for _ in range(n)] for _ in range(m)]
    entrance = (rng.randrange(m), rng.randrange(n))
    rows[entrance[0]][entrance[1]] = "."
    maze = ["".join(r) for r in rows]
    assert nearest_exit(maze, entrance) == exit_by_rounds(maze, entrance), (maze, entrance)
