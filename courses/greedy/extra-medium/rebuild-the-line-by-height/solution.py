def rebuild_line(people):
    line = []
    for height, ahead in sorted(people, key=lambda p: (-p[0], p[1])):
        line.insert(ahead, (height, ahead))
    return line


# --- tests ---
import random

assert rebuild_line([(3, 3), (8, 0), (4, 2), (5, 0), (6, 0), (3, 1)]) == [
    (5, 0), (3, 1), (6, 0), (3, 3), (4, 2), (8, 0)]
assert rebuild_line([(2, 3), (9, 0), (5, 2), (6, 0), (2, 1)]) == [
    (6, 0), (2, 1), (9, 0), (2, 3), (5, 2)]
assert rebuild_line([(9, 0)]) == [(9, 0)]
assert rebuild_line([(2, 2), (2, 1), (2, 0)]) == [(2, 0), (2, 1), (2, 2)]
assert rebuild_line([(1, 3), (2, 2), (3, 1), (4, 0)]) == [(4, 0), (3, 1), (2, 2), (1, 3)]


def record(heights):
    return [(h, sum(1 for g in heights[:i] if g >= h)) for i, h in enumerate(heights)]


# A random line, recorded and shuffled, must come back exactly.
rng = random.Random(11)
for _ in range(300):
    heights = [rng.randint(1, 5) for _ in range(rng.randint(1, 9))]
    line = record(heights)
    shuffled = line[:]
    rng.shuffle(shuffled)
    assert rebuild_line(shuffled) == line, heights
