from collections import deque


def both_coasts(heights):
    rows, cols = len(heights), len(heights[0])

    def uphill_from(starts):
        seen = set(starts)
        queue = deque(starts)
        while queue:
            r, c = queue.popleft()
            for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if (0 <= nr < rows and 0 <= nc < cols and (nr, nc) not in seen
                        and heights[nr][nc] >= heights[r][c]):
                    seen.add((nr, nc))
                    queue.append((nr, nc))
        return seen

    north_west = [(0, c) for c in range(cols)] + [(r, 0) for r in range(1, rows)]
    south_east = [(rows - 1, c) for c in range(cols)] + [(r, cols - 1) for r in range(rows - 1)]
    both = uphill_from(north_west) & uphill_from(south_east)
    return sorted([r, c] for r, c in both)


# --- tests ---
import random

assert both_coasts([[1, 3, 2, 5, 4], [2, 6, 7, 3, 3], [3, 5, 2, 8, 2], [6, 4, 1, 2, 1]]) == [
    [0, 3], [0, 4], [1, 1], [1, 2], [2, 1], [3, 0]]
assert both_coasts([[4, 2, 4]]) == [[0, 0], [0, 1], [0, 2]]
assert both_coasts([[7]]) == [[0, 0]]
assert both_coasts([[2, 2, 2]]) == [[0, 0], [0, 1], [0, 2]]
assert both_coasts([[1, 9], [9, 1]]) == [[0, 1], [1, 0]]
assert [1, 1] in both_coasts([[5] * 3 for _ in range(3)])      # level ground carries water


def drains_by_trial(heights):
    rows, cols = len(heights), len(heights[0])
    found = []
    for r in range(rows):
        for c in range(cols):
            seen, stack = {(r, c)}, [(r, c)]
            cold = warm = False
            while stack:
                a, b = stack.pop()
                cold |= a == 0 or b == 0
                warm |= a == rows - 1 or b == cols - 1
                for na, nb in ((a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)):
                    if (0 <= na < rows and 0 <= nb < cols and (na, nb) not in seen
                            and heights[na][nb] <= heights[a][b]):
                        seen.add((na, nb))
                        stack.append((na, nb))
            if cold and warm:
                found.append([r, c])
    return found


rng = random.Random(35)
for _ in range(300):
    rows, cols = rng.randint(1, 5), rng.randint(1, 5)
    heights = [[rng.randint(0, 4) for _ in range(cols)] for _ in range(rows)]
    assert both_coasts(heights) == drains_by_trial(heights), heights
