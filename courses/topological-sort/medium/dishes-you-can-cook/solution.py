from collections import defaultdict, deque


def cookable(dishes, needs, supplies):
    users = defaultdict(list)                 # item -> dishes that need it
    missing = {}
    for dish, items in zip(dishes, needs):
        distinct = set(items)
        missing[dish] = len(distinct)
        for item in distinct:
            users[item].append(dish)
    queue = deque(set(supplies))
    made = []
    while queue:
        item = queue.popleft()
        for dish in users[item]:
            missing[dish] -= 1
            if missing[dish] == 0:
                made.append(dish)
                queue.append(dish)
    return sorted(made)


# --- tests ---
import random

assert cookable(["dough", "pizza", "salad"],
                [["flour", "water"], ["dough", "tomato", "cheese"], ["lettuce", "oil"]],
                ["water", "flour", "tomato", "cheese", "oil"]) == ["dough", "pizza"]
assert cookable(["soup"], [["water", "salt"]], ["water", "water"]) == []
assert cookable(["jam", "toast"], [["toast", "fruit"], ["jam", "bread"]], ["fruit", "bread"]) == []
assert cookable(["soup"], [["water", "water"]], ["water"]) == ["soup"]     # named twice, needed once
assert cookable(["tea"], [["water"]], []) == []
assert cookable(["cake", "icing", "base"], [["base", "icing"], ["sugar"], ["flour"]],
                ["sugar", "flour"]) == ["base", "cake", "icing"]          # alphabetical, not made-order


def brute(dishes, needs, supplies):
    available, made = set(supplies), set()
    changed = True
    while changed:
        changed = False
        for dish, items in zip(dishes, needs):
            if dish not in made and all(item in available for item in items):
                made.add(dish)
                available.add(dish)
                changed = True
    return sorted(made)


rng = random.Random(445)
supply_names = ["salt", "oil", "rice", "egg"]
dish_names = ["d0", "d1", "d2", "d3", "d4"]
for _ in range(400):
    dishes = rng.sample(dish_names, rng.randint(1, 5))
    pool = supply_names + dishes
    needs = [[rng.choice(pool) for _ in range(rng.randint(1, 4))] for _ in dishes]
    supplies = [rng.choice(supply_names) for _ in range(rng.randint(0, 5))]
    assert cookable(dishes, needs, supplies) == brute(dishes, needs, supplies), (dishes, needs, supplies)
