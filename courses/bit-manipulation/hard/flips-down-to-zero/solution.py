def flips_down_to_zero(n):
    k = 0
    while n:
        k ^= n
        n >>= 1
    return k


# --- tests ---
from collections import deque


def by_search(n):
    dist, queue = {n: 0}, deque([n])
    while queue:
        x = queue.popleft()
        if x == 0:
            return dist[x]
        moves = [x ^ 1]
        low = x & -x
        if low:
            moves.append(x ^ (low << 1))
        for y in moves:
            if y not in dist:
                dist[y] = dist[x] + 1
                queue.append(y)


assert flips_down_to_zero(5) == 6
assert flips_down_to_zero(8) == 15
assert flips_down_to_zero(3) == 2
assert flips_down_to_zero(0) == 0
assert flips_down_to_zero(1) == 1
assert flips_down_to_zero(2 ** 39) == 2 ** 40 - 1
assert all(flips_down_to_zero(v) == by_search(v) for v in range(256))
