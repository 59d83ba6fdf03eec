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
assert six_tile_slide([[1, 2, 3], [4, 0, 5]]) == 1
assert six_tile_slide([[4, 1, 2], [5, 0, 3]]) == 5
assert six_tile_slide([[1, 2, 3], [5, 4, 0]]) == -1
assert six_tile_slide([[1, 2, 3], [4, 5, 0]]) == 0
