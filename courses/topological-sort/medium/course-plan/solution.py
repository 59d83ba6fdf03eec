import heapq


def course_plan(n, pairs):
    after = [[] for _ in range(n)]
    indeg = [0] * n
    for a, b in pairs:
        after[b].append(a)
        indeg[a] += 1
    ready = [c for c in range(n) if indeg[c] == 0]
    heapq.heapify(ready)
    order = []
    while ready:
        c = heapq.heappop(ready)
        order.append(c)
        for d in after[c]:
            indeg[d] -= 1
            if indeg[d] == 0:
                heapq.heappush(ready, d)
    return order if len(order) == n else []


# --- tests ---
assert course_plan(4, [[1, 0], [2, 0], [3, 1], [3, 2]]) == [0, 1, 2, 3]
assert course_plan(2, [[0, 1], [1, 0]]) == []
assert course_plan(1, []) == [0]
assert course_plan(3, [[0, 2], [1, 2]]) == [2, 0, 1]
assert course_plan(3, [[1, 0], [2, 1], [1, 2]]) == []
