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
assert smallest_pairs([1, 7, 11], [2, 4, 6], 3) == [(1, 2), (1, 4), (1, 6)]
assert smallest_pairs([1, 1, 2], [1, 2, 3], 2) == [(1, 1), (1, 1)]
assert smallest_pairs([1], [3], 5) == [(1, 3)]
assert smallest_pairs([1, 2], [3], 3) == [(1, 3), (2, 3)]
