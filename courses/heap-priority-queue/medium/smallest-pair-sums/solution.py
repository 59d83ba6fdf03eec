import heapq


def smallest_pairs(a, b, k):
    heap = [(a[i] + b[0], i, 0) for i in range(min(k, len(a)))]
    heapq.heapify(heap)
    out = []
    while heap and len(out) < k:
        _, i, j = heapq.heappop(heap)
        out.append((a[i], b[j]))
        if j + 1 < len(b):
            heapq.heappush(heap, (a[i] + b[j + 1], i, j + 1))
    return out


# --- tests ---
import random

assert smallest_pairs([2, 5, 9], [1, 3, 10], 4) == [(2, 1), (2, 3), (5, 1), (5, 3)]
assert smallest_pairs([-3, 2, 2], [4, 4, 9], 4) == [(-3, 4), (-3, 4), (-3, 9), (2, 4)]
assert smallest_pairs([0, 0, 4], [1, 6], 3) == [(0, 1), (0, 1), (4, 1)]
assert smallest_pairs([3], [-2, 7], 5) == [(3, -2), (3, 7)]
assert smallest_pairs([1, 2], [3], 3) == [(1, 3), (2, 3)]
# equal sums across rows come out by i: (1, 4) from row 0 before (2, 3) from row 1
assert smallest_pairs([1, 2], [3, 4], 3) == [(1, 3), (1, 4), (2, 3)]


def smallest_pairs_by_sorting(a, b, k):
    cells = sorted((a[i] + b[j], i, j) for i in range(len(a)) for j in range(len(b)))
    return [(a[i], b[j]) for _, i, j in cells[:k]]


rng = random.Random(73)
for _ in range(300):
    a = sorted(rng.randint(-5, 5) for _ in range(rng.randint(1, 6)))
    b = sorted(rng.randint(-5, 5) for _ in range(rng.randint(1, 6)))
    k = rng.randint(1, 40)
    assert smallest_pairs(a, b, k) == smallest_pairs_by_sorting(a, b, k), (a, b, k)
