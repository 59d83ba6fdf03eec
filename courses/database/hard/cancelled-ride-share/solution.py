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
import random

users = [{"id": i, "banned": b} for i, b in
         [(1, "no"), (2, "no"), (3, "yes"), (20, "no"), (21, "yes"), (22, "no")]]
raw = [(1, 1, 20, "done", "2024-05-01"), (2, 2, 22, "cancelled", "2024-05-01"),
       (3, 3, 20, "cancelled", "2024-05-01"), (4, 1, 21, "cancelled", "2024-05-01"),
       (5, 2, 20, "cancelled", "2024-05-02"), (6, 1, 22, "done", "2024-05-02"),
       (7, 2, 22, "cancelled", "2024-05-02"), (8, 1, 20, "done", "2024-05-03")]
rides = [dict(zip(("id", "rider_id", "driver_id", "status", "day"), r)) for r in raw]
assert cancelled_ride_share(rides, users, ["2024-05-01", "2024-05-02"]) == [
    ("2024-05-01", 0.5), ("2024-05-02", 0.67)]
assert cancelled_ride_share(rides, users, ["2024-05-09"]) == []
assert cancelled_ride_share([], users, ["2024-05-01"]) == []
assert cancelled_ride_share(rides[2:4], users, ["2024-05-01"]) == []
assert cancelled_ride_share(rides, users, ["2024-05-03"]) == [("2024-05-03", 0.0)]

# Against filtering the joined rows day by day.
rng = random.Random(5082)
for _ in range(100):
    people = [{"id": i, "banned": rng.choice(["no", "no", "yes"])} for i in range(6)]
    trips = [{"id": k, "rider_id": rng.randrange(6), "driver_id": rng.randrange(6),
              "status": rng.choice(["done", "cancelled"]), "day": rng.choice("abc")}
             for k in range(rng.randint(0, 12))]
    asked = rng.sample("abcd", 2)
    ok = {p["id"] for p in people if p["banned"] == "no"}
    expected = []
    for day in sorted(asked):
        kept = [t for t in trips if t["day"] == day and t["rider_id"] in ok and t["driver_id"] in ok]
        if kept:
            expected.append((day, round(sum(t["status"] == "cancelled" for t in kept) / len(kept), 2)))
    assert cancelled_ride_share(trips, people, asked) == expected
