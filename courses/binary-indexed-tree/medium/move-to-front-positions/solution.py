def move_to_front(queries, m):
    size = len(queries) + m
    tree = [0] * (size + 1)

    def update(i, delta):
        i += 1
        while i <= size:
            tree[i] += delta
            i += i & -i

    def prefix(i):
        i += 1
        total = 0
        while i > 0:
            total += tree[i]
            i -= i & -i
        return total

    slot = {}
    for v in range(1, m + 1):
        slot[v] = len(queries) + v - 1
        update(slot[v], 1)
    front = len(queries) - 1
    out = []
    for v in queries:
        out.append(prefix(slot[v] - 1))
        update(slot[v], -1)
        slot[v] = front
        update(front, 1)
        front -= 1
    return out


# --- tests ---
def slow(queries, m):
    items, out = list(range(1, m + 1)), []
    for v in queries:
        i = items.index(v)
        out.append(i)
        items.insert(0, items.pop(i))
    return out


import random

assert move_to_front([3, 5, 5, 2, 3], 5) == [2, 4, 0, 3, 2]
assert move_to_front([5, 5, 3], 6) == [4, 0, 3]
assert move_to_front([1], 1) == [0]
rng = random.Random(4)
for _ in range(40):
    m = rng.randint(1, 20)
    qs = [rng.randint(1, m) for _ in range(rng.randint(1, 60))]
    assert move_to_front(qs, m) == slow(qs, m), (qs, m)
