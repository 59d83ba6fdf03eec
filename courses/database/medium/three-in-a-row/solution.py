def three_in_a_row(logs):
    rows = sorted(logs, key=lambda r: r["id"])
    found = set()
    for a, b, c in zip(rows, rows[1:], rows[2:]):
        if (a["num"] == b["num"] == c["num"]
                and b["id"] == a["id"] + 1 and c["id"] == b["id"] + 1):
            found.add(a["num"])
    return sorted(found)


# --- tests ---
raw = [(1, 1), (2, 1), (3, 1), (4, 2), (5, 1), (6, 2), (7, 2)]
logs = [{"id": i, "num": n} for i, n in raw]
assert three_in_a_row(logs) == [1]
assert three_in_a_row(list(reversed(logs))) == [1]
assert three_in_a_row([]) == []
assert three_in_a_row([{"id": i, "num": 5} for i in range(1, 8)]) == [5]
assert three_in_a_row([{"id": 1, "num": 4}, {"id": 2, "num": 4}, {"id": 4, "num": 4}]) == []
