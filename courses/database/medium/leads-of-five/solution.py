from collections import Counter


def leads_of_five(staff):
    counts = Counter(r["manager_id"] for r in staff if r["manager_id"] is not None)
    return sorted(r["name"] for r in staff if counts[r["id"]] >= 5)


# --- tests ---
rows = [{"id": 1, "name": "Ro", "manager_id": None}] + [
    {"id": i, "name": n, "manager_id": 1} for i, n in zip(range(2, 7), ["Al", "Bo", "Cy", "Di", "Ed"])
] + [{"id": 7, "name": "Fa", "manager_id": 2}]
assert leads_of_five(rows) == ["Ro"]
assert leads_of_five(rows[:5]) == []
assert leads_of_five([]) == []
lonely = [{"id": i, "name": f"n{i}", "manager_id": None} for i in range(6)]
assert leads_of_five(lonely) == []
