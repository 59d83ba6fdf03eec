from collections import deque

MOVES = ((1, 2), (2, 1), (2, -1), (1, -2), (-1, -2), (-2, -1), (-2, 1), (-1, 2))


def knight_to_target(x, y):
    x, y = abs(x), abs(y)
    seen, queue = {(0, 0)}, deque([(0, 0, 0)])
    while queue:
        a, b, d = queue.popleft()
        if (a, b) == (x, y):
            return d
        for da, db in MOVES:
            na, nb = a + da, b + db
            if na >= -2 and nb >= -2 and (na, nb) not in seen:
                seen.add((na, nb))
                queue.append((na, nb, d + 1))


# --- tests ---
assert knight_to_target(3, -3) == 2
assert knight_to_target(0, 1) == 3
assert knight_to_target(0, 0) == 0
assert knight_to_target(1, 1) == 2
assert knight_to_target(-1, 0) == 3
assert knight_to_target(2, 2) == 4
assert knight_to_target(400, 0) == 200


def moves_on_open_board(x, y, margin=6):
    # Plain BFS on a box around both squares, with no symmetry or band argument.
    lo_x, hi_x = min(0, x) - margin, max(0, x) + margin
    lo_y, hi_y = min(0, y) - margin, max(0, y) + margin
    seen, queue = {(0, 0)}, deque([(0, 0, 0)])
    while queue:
        a, b, d = queue.popleft()
        if (a, b) == (x, y):
            return d
        for da, db in MOVES:
            na, nb = a + da, b + db
            if lo_x <= na <= hi_x and lo_y <= nb <= hi_y and (na, nb) not in seen:
                seen.add((na, nb))
                queue.append((na, nb, d + 1))


for x in range(-7, 8):
    for y in range(-7, 8):
        assert knight_to_target(x, y) == moves_on_open_board(x, y), (x, y)
