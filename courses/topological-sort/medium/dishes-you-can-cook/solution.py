from collections import defaultdict, deque


def cookable(dishes, needs, supplies):
    users = defaultdict(list)
    missing = {}
    for dish, items in zip(dishes, needs):
        missing[dish] = len(items)
        for item in items:
            users[item].append(dish)
    queue = deque(supplies)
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
assert cookable(["bread", "sandwich"], [["flour", "yeast"], ["bread", "ham"]],
                ["flour", "yeast", "ham"]) == ["bread", "sandwich"]
assert cookable(["a", "b"], [["b"], ["a"]], ["x"]) == []
assert cookable(["tea"], [["water"]], []) == []
assert cookable(["soup"], [["water", "water"]], ["water"]) == ["soup"]
