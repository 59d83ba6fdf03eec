from collections import Counter


def repeated_addresses(person):
    counts = Counter(row["email"] for row in person)
    return sorted(e for e, c in counts.items() if c > 1)


# --- tests ---
rows = [{"id": 1, "email": "kim@mail.x"}, {"id": 2, "email": "lee@mail.x"}, {"id": 3, "email": "kim@mail.x"}]
assert repeated_addresses(rows) == ["kim@mail.x"]
assert repeated_addresses([]) == []
assert repeated_addresses(rows[:2]) == []
assert repeated_addresses(rows + [{"id": 4, "email": "lee@mail.x"}, {"id": 5, "email": "kim@mail.x"}]) == ["kim@mail.x", "lee@mail.x"]
