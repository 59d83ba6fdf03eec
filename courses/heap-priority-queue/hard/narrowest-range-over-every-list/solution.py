import heapq


def narrowest_range(lists):
    heap = [(lst[0], i, 0) for i, lst in enumerate(lists)]
    heapq.heapify(heap)
    high = max(lst[0] for lst in lists)
    best = None
    while True:
        low, i, j = heapq.heappop(heap)
        if best is None or high - low < best[1] - best[0]:
            best = [low, high]
        if j + 1 == len(lists[i]):
            return best
        nxt = lists[i][j + 1]
        high = max(high, nxt)
        heapq.heappush(heap, (nxt, i, j + 1))


# --- tests ---
import random

assert narrowest_range([[3, 11, 19], [6, 8, 25], [10, 14]]) == [8, 11]
assert narrowest_range([[1, 10], [4, 13], [7, 16]]) == [1, 7]
assert narrowest_range([[5, 9], [5], [2, 5, 7]]) == [5, 5]
for lists, expected in [
    ([[-8]], [-8, -8]),                        # one list of one value
    ([[4, 7, 30]], [4, 4]),                    # one list: any single value, the smallest first
    ([[1, 2, 3], [50]], [3, 50]),              # the short list decides
    ([[2, 2], [2, 2]], [2, 2]),                # equal values in every list
    ([[-5, 0], [-3, 9], [1, 4]], [-3, 1]),
]:
    assert narrowest_range(lists) == expected, lists


def narrowest_range_search(lists):
    values = sorted({v for lst in lists for v in lst})
    best = None
    for a in values:
        for b in values:
            if b >= a and all(any(a <= v <= b for v in lst) for lst in lists):
                if best is None or (b - a, a) < (best[1] - best[0], best[0]):
                    best = [a, b]
    return best


rng = random.Random(632)
for _ in range(300):
    lists = [sorted(rng.randint(-10, 10) for _ in range(rng.randint(1, 4)))
             for _ in range(rng.randint(1, 4))]
    assert narrowest_range(lists) == narrowest_range_search(lists), lists
