import heapq


def least_effort(heights):
    rows, cols = len(heights), len(heights[0])
    effort = [[float("inf")] * cols for _ in range(rows)]
    effort[0][0] = 0
    heap = [(0, 0, 0)]
    while heap:
        e, r, c = heapq.heappop(heap)
        if (r, c) == (rows - 1, cols - 1):
            return e
        if e > effort[r][c]:
            continue
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < rows and 0 <= nc < cols:
                new = max(e, abs(heights[r][c] - heights[nr][nc]))
                if new < effort[nr][nc]:
                    effort[nr][nc] = new
                    heapq.heappush(heap, (new, nr, nc))
    return 0


# --- tests ---
import random

assert least_effort([[6, 2, 7, 5], [6, 8, 8, 3], [3, 8, 8, 3]]) == 2
assert least_effort([[3, 7, 2]]) == 5
for heights, effort in [
    ([[4]], 0),                                       # start is the target
    ([[1, 8, 5, 6], [2, 8, 4, 7], [3, 3, 3, 8]], 1),  # the winding route of the pitfall
    ([[5], [5], [5]], 0),
    ([[1, 10], [10, 1]], 9),                          # every route takes one big step
]:
    assert least_effort(heights) == effort, heights


def effort_by_threshold(heights):
    # the smallest limit for which the target can be reached using only steps within the limit
    rows, cols = len(heights), len(heights[0])
    limits = sorted({0} | {abs(heights[r][c] - heights[r + dr][c + dc])
                           for r in range(rows) for c in range(cols)
                           for dr, dc in ((1, 0), (0, 1)) if r + dr < rows and c + dc < cols})
    for limit in limits:
        seen, stack = {(0, 0)}, [(0, 0)]
        while stack:
            r, c = stack.pop()
            for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if (0 <= nr < rows and 0 <= nc < cols and (nr, nc) not in seen
                        and abs(heights[r][c] - heights[nr][nc]) <= limit):
                    seen.add((nr, nc))
                    stack.append((nr, nc))
        if (rows - 1, cols - 1) in seen:
            return limit


rng = random.Random(1631)
for _ in range(300):
    rows, cols = rng.randint(1, 4), rng.randint(1, 4)
    heights = [[rng.randint(1, 9) for _ in range(cols)] for _ in range(rows)]
    assert least_effort(heights) == effort_by_threshold(heights), heights
