def quarter_turn(m):
    n = len(m)
    for r in range(n):
        for c in range(r + 1, n):
            m[r][c], m[c][r] = m[c][r], m[r][c]
    for row in m:
        row.reverse()
    return m


# --- tests ---
import random

assert quarter_turn([[3, 8, 1], [2, 5, 9], [6, 4, 7]]) == [[6, 2, 3], [4, 5, 8], [7, 9, 1]]
assert quarter_turn([[0, 5], [9, 2]]) == [[9, 0], [2, 5]]
assert quarter_turn([[5]]) == [[5]]

rng = random.Random(48)
for n in range(1, 8):
    m = [[rng.randint(-9, 9) for _ in range(n)] for _ in range(n)]
    expected = [list(row) for row in zip(*m[::-1])]       # reversed rows, read by columns
    same = m
    assert quarter_turn(m) == expected and m is same          # in place
    four = [row[:] for row in m]
    for _ in range(4):
        quarter_turn(four)
    assert four == m                                          # four turns are the identity
