def dense_ranks(scores):
    distinct = sorted({row["score"] for row in scores}, reverse=True)
    rank = {s: i + 1 for i, s in enumerate(distinct)}
    rows = sorted(scores, key=lambda r: (-r["score"], r["id"]))
    return [(r["score"], rank[r["score"]]) for r in rows]


# --- tests ---
table = [{"id": 1, "score": 3.5}, {"id": 2, "score": 3.65}, {"id": 3, "score": 4.0},
         {"id": 4, "score": 3.85}, {"id": 5, "score": 4.0}, {"id": 6, "score": 3.65}]
assert dense_ranks(table) == [(4.0, 1), (4.0, 1), (3.85, 2), (3.65, 3), (3.65, 3), (3.5, 4)]
assert dense_ranks([]) == []
assert dense_ranks([{"id": 1, "score": 2.0}]) == [(2.0, 1)]
assert dense_ranks([{"id": 2, "score": 1.0}, {"id": 1, "score": 1.0}]) == [(1.0, 1), (1.0, 1)]
