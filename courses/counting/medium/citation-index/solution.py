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
import random

assert citation_index([8, 2, 0, 5, 4, 1]) == 3
assert citation_index([12, 12]) == 2
for citations, h in [([0], 0), ([5000], 1), ([4, 4, 4, 4], 4), ([0, 0, 0], 0), ([1, 1, 1], 1), ([3, 3, 1], 2)]:
    assert citation_index(citations) == h, citations

rng = random.Random(274)
for _ in range(300):
    citations = [rng.randint(0, 8) for _ in range(rng.randint(1, 8))]
    expected = max(h for h in range(len(citations) + 1) if sum(c >= h for c in citations) >= h)
    assert citation_index(citations) == expected, citations
