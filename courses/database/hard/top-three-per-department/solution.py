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
department = [{"id": 1, "name": "IT"}, {"id": 2, "name": "Sales"}]
raw = [(1, "Joe", 85000, 1), (2, "Hen", 80000, 2), (3, "Sam", 60000, 2), (4, "Max", 90000, 1),
       (5, "Jan", 69000, 1), (6, "Ran", 85000, 1), (7, "Wil", 70000, 1)]
employee = [dict(zip(("id", "name", "salary", "department_id"), r)) for r in raw]
assert top_three(employee, department) == [
    ("IT", "Max", 90000), ("IT", "Joe", 85000), ("IT", "Ran", 85000), ("IT", "Wil", 70000),
    ("Sales", "Hen", 80000), ("Sales", "Sam", 60000)]
assert top_three([], department) == []
same = [dict(id=i, name="P%d" % i, salary=100, department_id=2) for i in range(5)]
assert len(top_three(same, department)) == 5
