from collections import Counter


def leads_of_five(staff):
    counts = Counter(r["manager_id"] for r in staff if r["manager_id"] is not None)
    return sorted(r["name"] for r in staff if counts[r["id"]] >= 5)


# --- tests ---
import random

raw = [(10, "Ines", None), (11, "Omar", 10), (12, "Pia", 10), (13, "Quin", 11), (14, "Rae", 11),
       (15, "Sol", 11), (16, "Tam", 11), (17, "Uma", 11), (18, "Vic", 10)]
rows = [{"id": i, "name": n, "manager_id": m} for i, n, m in raw]
assert leads_of_five(rows) == ["Omar"]
lonely = [{"id": i, "name": n, "manager_id": None}
          for i, n in enumerate(["Ari", "Bea", "Cal", "Dan", "Eda", "Fin"], 1)]
assert leads_of_five(lonely) == []
assert leads_of_five(rows[:7]) == []
assert leads_of_five([]) == []

# Against counting each person's reports directly.
rng = random.Random(2093)
for _ in range(100):
    n = rng.randint(1, 25)
    staff = [{"id": i, "name": "p%02d" % i, "manager_id": rng.choice([None, 0, 1, 2])} for i in range(n)]
    expected = sorted(p["name"] for p in staff
                      if sum(1 for q in staff if q["manager_id"] == p["id"]) >= 5)
    assert leads_of_five(staff) == expected
