from collections import defaultdict


def cancelled_ride_share(rides, users, days):
    banned = {u["id"] for u in users if u["banned"] == "yes"}
    wanted = set(days)
    total, cancelled = defaultdict(int), defaultdict(int)
    for r in rides:
        if r["day"] in wanted and r["rider_id"] not in banned and r["driver_id"] not in banned:
            total[r["day"]] += 1
            cancelled[r["day"]] += r["status"] == "cancelled"
    return [(d, round(cancelled[d] / total[d], 2)) for d in sorted(total)]


# --- tests ---
users = [{"id": 1, "banned": "no"}, {"id": 2, "banned": "yes"}, {"id": 10, "banned": "no"}, {"id": 11, "banned": "no"}]
rides = [
    {"id": 1, "rider_id": 1, "driver_id": 10, "status": "done", "day": "d1"},
    {"id": 2, "rider_id": 2, "driver_id": 10, "status": "cancelled", "day": "d1"},
    {"id": 3, "rider_id": 1, "driver_id": 11, "status": "cancelled", "day": "d1"},
    {"id": 4, "rider_id": 1, "driver_id": 10, "status": "done", "day": "d2"},
]
assert cancelled_ride_share(rides, users, ["d1", "d2"]) == [("d1", 0.5), ("d2", 0.0)]
assert cancelled_ride_share(rides, users, ["d3"]) == []
assert cancelled_ride_share([], users, ["d1"]) == []
three = rides[:1] + [dict(rides[2], id=5), dict(rides[2], id=6)]
assert cancelled_ride_share(three, users, ["d1"]) == [("d1", 0.67)]
users_b = users + [{"id": 12, "banned": "yes"}]
assert cancelled_ride_share([dict(rides[0], driver_id=12)], users_b, ["d1"]) == []
