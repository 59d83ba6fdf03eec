import heapq


def last_stone(stones):
    heap = [-w for w in stones]
    heapq.heapify(heap)
    while len(heap) > 1:
        y = -heapq.heappop(heap)
        x = -heapq.heappop(heap)
        if y != x:
            heapq.heappush(heap, -(y - x))
    return -heap[0] if heap else 0


# --- tests ---
import random

assert last_stone([12, 3, 8, 20, 6]) == 3
assert last_stone([4, 11, 7]) == 0
assert last_stone([9]) == 9
assert last_stone([10, 4, 4]) == 2
assert last_stone([5, 5, 5]) == 5


def smash_by_sorting(stones):
    pile = list(stones)
    while len(pile) > 1:
        pile.sort()
        y, x = pile.pop(), pile.pop()
        if y != x:
            pile.append(y - x)
    return pile[0] if pile else 0


rng = random.Random(46)
for _ in range(300):
    stones = [rng.randint(1, 12) for _ in range(rng.randint(1, 9))]
    assert last_stone(stones) == smash_by_sorting(stones), stones
