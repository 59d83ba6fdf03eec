def cheapest_way_down(triangle):
    best = list(triangle[-1])
    for row in reversed(triangle[:-1]):
        best = [value + min(best[c], best[c + 1]) for c, value in enumerate(row)]
    return best[0]


# --- tests ---
import random

assert cheapest_way_down([[5], [3, 4], [9, 8, 1], [2, 7, 6, 9]]) == 16
assert cheapest_way_down([[2], [-1, 5], [6, -4, 3]]) == -3
assert cheapest_way_down([[-7]]) == -7
assert cheapest_way_down([[1], [500, 500]]) == 501


def brute(triangle):
    # every path is a choice of "stay" or "step right" on each of the rows below the top
    best = None
    for moves in range(1 << (len(triangle) - 1)):
        c, total = 0, triangle[0][0]
        for r in range(1, len(triangle)):
            c += moves >> (r - 1) & 1
            total += triangle[r][c]
        best = total if best is None else min(best, total)
    return best


rng = random.Random(20)
for _ in range(300):
    rows = rng.randint(1, 8)
    tri = [[rng.randint(-9, 9) for _ in range(r + 1)] for r in range(rows)]
    assert cheapest_way_down(tri) == brute(tri), tri

# the caller's triangle is left as it was
tri = [[1], [2, 3], [4, 5, 6]]
assert cheapest_way_down(tri) == 7 and tri == [[1], [2, 3], [4, 5, 6]]
