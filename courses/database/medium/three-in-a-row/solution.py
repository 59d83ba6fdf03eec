def three_in_a_row(logs):
    rows = sorted(logs, key=lambda r: r["id"])
    found = set()
    for a, b, c in zip(rows, rows[1:], rows[2:]):
        if (a["num"] == b["num"] == c["num"]
                and b["id"] == a["id"] + 1 and c["id"] == b["id"] + 1):
            found.add(a["num"])
    return sorted(found)


# --- tests ---
import random

raw = [(1, 8), (2, 3), (3, 3), (4, 3), (5, 8), (6, 8), (7, 3), (8, 8), (9, 6), (10, 6), (11, 6), (12, 6)]
logs = [{"id": i, "num": n} for i, n in raw]
assert three_in_a_row(logs) == [3, 6]
assert three_in_a_row(list(reversed(logs))) == [3, 6]
assert three_in_a_row([]) == []
assert three_in_a_row([{"id": i, "num": 5} for i in range(1, 8)]) == [5]
assert three_in_a_row([{"id": 1, "num": 4}, {"id": 2, "num": 4}, {"id": 4, "num": 4}]) == []

# Against looking up ids i, i + 1, i + 2 for every row.
rng = random.Random(4750)
for _ in range(200):
    nums = [rng.randint(1, 2) for _ in range(rng.randint(0, 9))]
    logs = [{"id": i, "num": n} for i, n in enumerate(nums, 1)]
    rng.shuffle(logs)
    by_id = {r["id"]: r["num"] for r in logs}
    expected = sorted({v for i, v in by_id.items() if by_id.get(i + 1) == v == by_id.get(i + 2)})
    assert three_in_a_row(logs) == expected
