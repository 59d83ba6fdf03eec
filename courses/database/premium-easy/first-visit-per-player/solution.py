def first_visits(activity):
    first = {}
    for row in activity:
        p, d = row["player_id"], row["event_date"]
        if p not in first or d < first[p]:
            first[p] = d
    return [(p, first[p]) for p in sorted(first)]


# --- tests ---
import random

COLUMNS = ("player_id", "device_id", "event_date", "games_played")
rows = [(4, 1, "2021-11-03", 2), (7, 2, "2021-10-30", 0), (4, 3, "2021-09-14", 6),
        (7, 2, "2022-01-05", 1), (5, 5, "2021-12-24", 3)]
table = [dict(zip(COLUMNS, r)) for r in rows]
assert first_visits(table) == [(4, "2021-09-14"), (5, "2021-12-24"), (7, "2021-10-30")]
assert first_visits([dict(zip(COLUMNS, (2, 8, "2023-02-10", 1))),
                     dict(zip(COLUMNS, (2, 9, "2023-02-10", 4)))]) == [(2, "2023-02-10")]
assert first_visits([]) == []
assert first_visits(list(reversed(table))) == first_visits(table)

# Against sorting all rows by (player, date) and taking each player's first row.
rng = random.Random(6630)
for _ in range(100):
    table = [dict(zip(COLUMNS, (rng.randint(1, 4), 1, "2020-%02d-%02d" % (rng.randint(1, 12), rng.randint(1, 28)), 0)))
             for _ in range(rng.randint(0, 10))]
    ordered = sorted(table, key=lambda r: (r["player_id"], r["event_date"]))
    expected = [(r["player_id"], r["event_date"]) for i, r in enumerate(ordered)
                if i == 0 or ordered[i - 1]["player_id"] != r["player_id"]]
    assert first_visits(table) == expected
