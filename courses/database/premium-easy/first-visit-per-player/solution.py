def first_visits(activity):
    first = {}
    for row in activity:
        p, d = row["player_id"], row["event_date"]
        if p not in first or d < first[p]:
            first[p] = d
    return [(p, first[p]) for p in sorted(first)]


# --- tests ---
rows = [(1, 2, "2016-03-01", 5), (1, 2, "2016-05-02", 6), (2, 3, "2017-06-25", 1),
        (3, 1, "2016-03-02", 0), (3, 4, "2018-07-03", 5)]
table = [dict(zip(("player_id", "device_id", "event_date", "games_played"), r)) for r in rows]
assert first_visits(table) == [(1, "2016-03-01"), (2, "2017-06-25"), (3, "2016-03-02")]
assert first_visits([]) == []
assert first_visits(list(reversed(table))) == first_visits(table)
assert first_visits([dict(player_id=9, device_id=1, event_date="2020-01-02", games_played=0),
                     dict(player_id=9, device_id=1, event_date="2019-12-31", games_played=0)]) == [
    (9, "2019-12-31")]
