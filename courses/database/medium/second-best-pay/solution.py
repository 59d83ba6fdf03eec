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
import random


def table(*salaries):
    return [{"id": i, "salary": s} for i, s in enumerate(salaries, 1)]


assert second_best_pay(table(720, 910, 910, 650)) == 720
assert second_best_pay(table(480, 480)) is None
assert second_best_pay(table(300, 150, 300, 150)) == 150
assert second_best_pay(table(1200)) is None
assert second_best_pay([]) is None
assert second_best_pay(table(100, 200, 200)) == 100
assert second_best_pay(table(0, 7)) == 0

rng = random.Random(8814)
for _ in range(200):
    t = table(*[rng.randint(0, 5) for _ in range(rng.randint(0, 7))])
    distinct = sorted({r["salary"] for r in t}, reverse=True)
    assert second_best_pay(t) == (distinct[1] if len(distinct) > 1 else None), t
