def second_best_pay(staff):
    first = second = None
    for row in staff:
        s = row["salary"]
        if first is None or s > first:
            first, second = s, first
        elif s != first and (second is None or s > second):
            second = s
    return second


# --- tests ---
assert second_best_pay([{"id": 1, "salary": 300}, {"id": 2, "salary": 500}, {"id": 3, "salary": 400}]) == 400
assert second_best_pay([{"id": 1, "salary": 500}, {"id": 2, "salary": 500}]) is None
assert second_best_pay([]) is None
assert second_best_pay([{"id": 1, "salary": 100}, {"id": 2, "salary": 200}, {"id": 3, "salary": 200}]) == 100
assert second_best_pay([{"id": 1, "salary": 0}, {"id": 2, "salary": -5}]) == -5
