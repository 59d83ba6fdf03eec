import heapq


def merge_sorted_lists(lists):
    heap = [(lst[0], i, 0) for i, lst in enumerate(lists) if lst]
    heapq.heapify(heap)
    out = []
    while heap:
        value, i, pos = heapq.heappop(heap)
        out.append(value)
        if pos + 1 < len(lists[i]):
            heapq.heappush(heap, (lists[i][pos + 1], i, pos + 1))
    return out


# --- tests ---
import random

assert merge_sorted_lists([[3, 9, 14], [-2, 9], [5, 6, 20, 21]]) == [-2, 3, 5, 6, 9, 9, 14, 20, 21]
assert merge_sorted_lists([[], [8], []]) == [8]
for lists, merged in [
    ([], []),                                # no lists at all
    ([[], []], []),                          # only empty lists
    ([[4, 4, 4]], [4, 4, 4]),                # one list, all equal
    ([[-3, 0], [-5], [0, 0]], [-5, -3, 0, 0, 0]),
    ([[1, 2, 3], [10, 11]], [1, 2, 3, 10, 11]),  # one list runs out long before the other
]:
    assert merge_sorted_lists(lists) == merged, lists

rng = random.Random(23)
for _ in range(300):
    lists = [sorted(rng.randint(-9, 9) for _ in range(rng.randint(0, 5)))
             for _ in range(rng.randint(0, 5))]
    assert merge_sorted_lists(lists) == sorted(x for lst in lists for x in lst), lists
