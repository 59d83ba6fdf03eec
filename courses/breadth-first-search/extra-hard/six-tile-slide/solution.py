from collections import deque

NEXT = {0: (1, 3), 1: (0, 2, 4), 2: (1, 5), 3: (0, 4), 4: (1, 3, 5), 5: (2, 4)}


def six_tile_slide(board):
    start = "".join(str(v) for row in board for v in row)
    seen, queue = {start}, deque([(start, 0)])
    while queue:
        s, d = queue.popleft()
        if s == "123450":
            return d
        gap = s.index("0")
        for j in NEXT[gap]:
            t = list(s)
            t[gap], t[j] = t[j], t[gap]
            t = "".join(t)
            if t not in seen:
                seen.add(t)
                queue.append((t, d + 1))
    return -1


# --- tests ---
import itertools

assert six_tile_slide([[1, 0, 3], [4, 2, 5]]) == 2
assert six_tile_slide([[1, 2, 0], [5, 4, 3]]) == -1
assert six_tile_slide([[1, 2, 3], [0, 4, 5]]) == 2
assert six_tile_slide([[2, 0, 3], [1, 4, 5]]) == 4
assert six_tile_slide([[2, 1, 3], [4, 5, 0]]) == -1
assert six_tile_slide([[1, 2, 3], [4, 5, 0]]) == 0
assert six_tile_slide([[3, 5, 1], [4, 0, 2]]) == 13

# Exactly half of the 720 boards can be solved; the hardest of them need 21 slides.
results = [six_tile_slide([list(p[:3]), list(p[3:])]) for p in itertools.permutations(range(6))]
assert sum(r >= 0 for r in results) == 360
assert max(results) == 21
