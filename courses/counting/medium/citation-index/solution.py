def citation_index(citations):
    n = len(citations)
    bucket = [0] * (n + 1)
    for c in citations:
        bucket[min(c, n)] += 1
    total = 0
    for h in range(n, -1, -1):
        total += bucket[h]
        if total >= h:
            return h
    return 0


# --- tests ---
assert citation_index([3, 0, 6, 1, 5]) == 3
assert citation_index([1, 3, 1]) == 1
assert citation_index([0]) == 0
assert citation_index([1000]) == 1
assert citation_index([4, 4, 4, 4]) == 4
