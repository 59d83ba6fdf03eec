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
assert knight_to_target(2, 1) == 1
assert knight_to_target(5, 5) == 4
assert knight_to_target(0, 0) == 0
assert knight_to_target(1, 1) == 2
assert knight_to_target(-1, 0) == 3
assert knight_to_target(300, 0) == 150
