from collections import Counter


def repeated_addresses(person):
    counts = Counter(row["email"] for row in person)
    return sorted(e for e, c in counts.items() if c > 1)


# --- tests ---
raw = [(1, "mo@site.io"), (2, "Mo@site.io"), (3, "ana@site.io"), (4, "mo@site.io"),
       (5, "ana@site.io"), (6, "zed@site.io"), (7, "mo@site.io")]
rows = [{"id": i, "email": e} for i, e in raw]
assert repeated_addresses(rows) == ["ana@site.io", "mo@site.io"]
assert repeated_addresses([{"id": 1, "email": "kai@box.org"}, {"id": 2, "email": "lu@box.org"}]) == []
assert repeated_addresses([]) == []
assert repeated_addresses(rows[:3]) == []
assert repeated_addresses([{"id": i, "email": "same@x.y"} for i in range(5)]) == ["same@x.y"]
