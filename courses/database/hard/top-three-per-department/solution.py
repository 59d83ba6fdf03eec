def top_three(employee, department):
    names = {d["id"]: d["name"] for d in department}
    salaries = {}
    for e in employee:
        salaries.setdefault(e["department_id"], set()).add(e["salary"])
    top = {dep: set(sorted(s, reverse=True)[:3]) for dep, s in salaries.items()}
    rows = [(names[e["department_id"]], e["name"], e["salary"])
            for e in employee if e["salary"] in top[e["department_id"]]]
    return sorted(rows, key=lambda r: (r[0], -r[2], r[1]))


# --- tests ---
import random

department = [{"id": 1, "name": "Lab"}, {"id": 2, "name": "Ops"}]
raw = [(1, "Ada", 5200, 1), (2, "Ben", 4700, 1), (3, "Cai", 5200, 1), (4, "Dov", 3900, 1),
       (5, "Eve", 4100, 1), (6, "Fox", 6100, 2), (7, "Gil", 2800, 2)]
employee = [dict(zip(("id", "name", "salary", "department_id"), r)) for r in raw]
assert top_three(employee, department) == [
    ("Lab", "Ada", 5200), ("Lab", "Cai", 5200), ("Lab", "Ben", 4700), ("Lab", "Eve", 4100),
    ("Ops", "Fox", 6100), ("Ops", "Gil", 2800)]
assert top_three([], department) == []
same = [dict(id=i, name="P%d" % i, salary=100, department_id=2) for i in range(5)]
assert len(top_three(same, department)) == 5

# Against the correlated-subquery rule: fewer than three distinct higher salaries in the department.
rng = random.Random(3317)
for _ in range(150):
    staff = [dict(id=i, name="e%02d" % i, salary=rng.choice([10, 20, 30, 40, 50]),
                  department_id=rng.choice([1, 2])) for i in range(rng.randint(0, 10))]
    expected = sorted(
        ((department[e["department_id"] - 1]["name"], e["name"], e["salary"]) for e in staff
         if len({f["salary"] for f in staff
                 if f["department_id"] == e["department_id"] and f["salary"] > e["salary"]}) < 3),
        key=lambda r: (r[0], -r[2], r[1]))
    assert top_three(staff, department) == expected
