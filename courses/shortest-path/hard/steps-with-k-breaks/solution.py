from collections import deque


def steps_with_breaks(grid, k):
    m, n = len(grid), len(grid[0])
    if k >= m + n - 2:
        return m + n - 2
    seen = {(0, 0, k)}
    queue = deque([(0, 0, k, 0)])
    while queue:
        r, c, left, steps = queue.popleft()
        if (r, c) == (m - 1, n - 1):
            return steps
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < m and 0 <= nc < n:
                remain = left - grid[nr][nc]
                if remain >= 0 and (nr, nc, remain) not in seen:
                    seen.add((nr, nc, remain))
                    queue.append((nr, nc, remain, steps + 1))
    return -1


# --- tests ---
assert steps_with_breaks([[0, 0, 0], [1, 1, 0], [0, 0, 0], [0, 1, 1], [0, 0, 0]], 1) == 6
assert steps_with_breaks([[0, 1, 1], [1, 1, 1], [1, 0, 0]], 1) == -1
assert steps_with_breaks([[0]], 0) == 0
assert steps_with_breaks([[0, 1, 0]], 0) == -1
assert steps_with_breaks([[0, 1, 0]], 5) == 2
