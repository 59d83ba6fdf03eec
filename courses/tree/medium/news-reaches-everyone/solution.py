def news_time(n, head, manager, delay):
    children = [[] for _ in range(n)]
    for i, m in enumerate(manager):
        if m != -1:
            children[m].append(i)
    time = [0] * n
    order = [head]
    for u in order:
        for v in children[u]:
            time[v] = time[u] + delay[u]
            order.append(v)
    return max(time)


# --- tests ---
import random

assert news_time(7, 3, [3, 0, 3, -1, 2, 2, 0], [4, 0, 6, 2, 0, 0, 0]) == 8
assert news_time(4, 0, [-1, 0, 1, 2], [3, 1, 5, 0]) == 9
assert news_time(1, 0, [-1], [7]) == 0              # the head alone: nobody to tell
n = 80000
assert news_time(n, n - 1, list(range(1, n)) + [-1], [1] * n) == n - 1


def brute(manager, delay):
    def heard(v):                                         # delays of everyone above v
        total, v = 0, manager[v]
        while v != -1:
            total, v = total + delay[v], manager[v]
        return total
    return max(heard(v) for v in range(len(manager)))


rng = random.Random(945)
for _ in range(300):
    n = rng.randint(1, 12)
    order = rng.sample(range(n), n)
    manager = [-1] * n
    for i in range(1, n):
        manager[order[i]] = order[rng.randrange(i)]
    delay = [rng.randint(0, 9) for _ in range(n)]
    assert news_time(n, order[0], manager, delay) == brute(manager, delay), (manager, delay)
