def dense_ranks(scores):
    distinct = sorted({row["score"] for row in scores}, reverse=True)
    rank = {s: i + 1 for i, s in enumerate(distinct)}
    rows = sorted(scores, key=lambda r: (-r["score"], r["id"]))
    return [(r["score"], rank[r["score"]]) for r in rows]


# --- tests ---
import random

table = [{"id": 1, "score": 72.5}, {"id": 2, "score": 90.0}, {"id": 3, "score": 64.0},
         {"id": 4, "score": 81.25}, {"id": 5, "score": 90.0}]
assert dense_ranks(table) == [(90.0, 1), (90.0, 1), (81.25, 2), (72.5, 3), (64.0, 4)]
assert dense_ranks([]) == []
assert dense_ranks([{"id": 1, "score": 2.0}]) == [(2.0, 1)]
assert dense_ranks([{"id": 2, "score": 1.0}, {"id": 1, "score": 1.0}]) == [(1.0, 1), (1.0, 1)]

# Against the correlated-subquery definition: rank = number of distinct scores >= this one.
rng = random.Random(1473)
for _ in range(200):
    table = [{"id": i, "score": rng.choice([50.0, 60.5, 70.0, 99.5])} for i in range(rng.randint(0, 8))]
    rows = sorted(table, key=lambda r: (-r["score"], r["id"]))
    expected = [(r["score"], len({t["score"] for t in table if t["score"] >= r["score"]})) for r in rows]
    assert dense_ranks(table) == expected
