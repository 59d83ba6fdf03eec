from collections import Counter


def fewest_crossed(rows):
    edges = Counter()
    for row in rows:
        position = 0
        for width in row[:-1]:
            position += width
            edges[position] += 1
    return len(rows) - max(edges.values(), default=0)


# --- tests ---
import random
from collections import Counter

wall = [[2, 3, 1], [1, 4, 1], [3, 3], [2, 1, 2, 1], [5, 1]]
assert fewest_crossed(wall) == 1
assert fewest_crossed([[2, 3], [3, 2], [1, 4]]) == 2
assert fewest_crossed([[4], [4]]) == 2          # no inner seam at all
assert fewest_crossed([[1, 1], [1, 1]]) == 0
assert fewest_crossed([[10 ** 9, 10 ** 9], [2 * 10 ** 9]]) == 1


def brute(rows):
    width = sum(rows[0])
    best = len(rows)
    for x in range(1, width):                               # every inner position
        crossed = 0
        for row in rows:
            seams, edge = set(), 0
            for w in row:
                edge += w
                seams.add(edge)
            crossed += x not in seams
        best = min(best, crossed)
    return best


rng = random.Random(1155)
for _ in range(300):
    width = rng.randint(1, 8)
    rows = []
    for _ in range(rng.randint(1, 5)):
        cuts = sorted(rng.sample(range(1, width), rng.randint(0, width - 1))) if width > 1 else []
        points = [0] + cuts + [width]
        rows.append([b - a for a, b in zip(points, points[1:])])
    assert fewest_crossed(rows) == brute(rows), rows
