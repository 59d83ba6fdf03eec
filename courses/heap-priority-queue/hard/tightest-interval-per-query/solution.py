import heapq


def tightest_sizes(intervals, queries):
    spans = sorted(intervals)
    answers = [-1] * len(queries)
    heap = []
    i = 0
    for qi in sorted(range(len(queries)), key=queries.__getitem__):
        q = queries[qi]
        while i < len(spans) and spans[i][0] <= q:
            left, right = spans[i]
            heapq.heappush(heap, (right - left + 1, right))
            i += 1
        while heap and heap[0][1] < q:
            heapq.heappop(heap)
        if heap:
            answers[qi] = heap[0][0]
    return answers


# --- tests ---
import random

assert tightest_sizes([[2, 6], [5, 5], [1, 10], [7, 9]], [5, 8, 11, 1]) == [1, 3, -1, 10]
assert tightest_sizes([[4, 8]], [4, 8, 3]) == [5, 5, -1]
for intervals, queries, expected in [
    ([[0, 0]], [0, 1], [1, -1]),                       # a one-point interval
    ([[3, 9], [3, 9], [5, 6]], [6, 6, 7], [2, 2, 7]),  # repeated queries and intervals
    ([[1, 3], [6, 8]], [4, 5], [-1, -1]),              # query in a gap
    ([[10, 20], [12, 13]], [13, 12, 14], [2, 2, 11]),  # small interval nested in a big one
]:
    assert tightest_sizes(intervals, queries) == expected, (intervals, queries)


def tightest_sizes_scan(intervals, queries):
    return [min((r - l + 1 for l, r in intervals if l <= q <= r), default=-1) for q in queries]


rng = random.Random(404)
for _ in range(300):
    intervals = []
    for _ in range(rng.randint(1, 7)):
        left = rng.randint(0, 15)
        intervals.append([left, left + rng.randint(0, 6)])
    queries = [rng.randint(0, 22) for _ in range(rng.randint(1, 7))]
    assert tightest_sizes(intervals, queries) == tightest_sizes_scan(intervals, queries), (intervals, queries)
