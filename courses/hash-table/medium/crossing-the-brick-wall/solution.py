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
wall = [[1, 2, 2, 1], [3, 1, 2], [1, 3, 2], [2, 4], [3, 1, 2], [1, 3, 1, 1]]
assert fewest_crossed(wall) == 2
assert fewest_crossed([[1], [1], [1]]) == 3
assert fewest_crossed([[2 ** 31 - 1], [2 ** 31 - 1]]) == 2
assert fewest_crossed([[1, 1], [1, 1]]) == 0
