def districts(n, streets):
    ahead = [[] for _ in range(n)]
    behind = [[] for _ in range(n)]
    for a, b in streets:
        ahead[a].append(b)
        behind[b].append(a)

    # pass 1: finishing order of a depth-first search
    seen = [False] * n
    order = []
    for root in range(n):
        if seen[root]:
            continue
        seen[root] = True
        stack = [(root, iter(ahead[root]))]
        while stack:
            u, it = stack[-1]
            for v in it:
                if not seen[v]:
                    seen[v] = True
                    stack.append((v, iter(ahead[v])))
                    break
            else:
                stack.pop()
                order.append(u)

    # pass 2: reversed streets, latest finisher first
    assigned = [False] * n
    groups = []
    for root in reversed(order):
        if assigned[root]:
            continue
        assigned[root] = True
        group, stack = [root], [root]
        while stack:
            for v in behind[stack.pop()]:
                if not assigned[v]:
                    assigned[v] = True
                    group.append(v)
                    stack.append(v)
        groups.append(sorted(group))
    return sorted(groups)


# --- tests ---
import random

assert districts(7, [[0, 1], [1, 2], [2, 0], [2, 3], [3, 4], [4, 5], [5, 3], [6, 5]]) == [[0, 1, 2], [3, 4, 5], [6]]
assert districts(4, [[0, 1], [1, 2], [2, 3]]) == [[0], [1], [2], [3]]
for n, streets, expected in [
    (1, [], [[0]]),
    (1, [[0, 0]], [[0]]),                                  # a street back to itself
    (3, [[0, 1], [1, 0], [2, 1], [1, 2]], [[0, 1, 2]]),    # two-way pairs chain up
    (4, [[1, 3], [3, 1], [1, 3], [0, 2]], [[0], [1, 3], [2]]),  # a repeated street
    (5, [[4, 0], [0, 4], [2, 3], [3, 2], [1, 2]], [[0, 4], [1], [2, 3]]),
]:
    assert districts(n, streets) == expected, (n, streets)
chain = [[i, i + 1] for i in range(29999)] + [[29999, 0]]
assert districts(30000, chain) == [list(range(30000))]   # one long loop, no recursion


def districts_by_reach(n, streets):
    def reach(s):
        seen, stack = {s}, [s]
        while stack:
            u = stack.pop()
            for a, b in streets:
                if a == u and b not in seen:
                    seen.add(b)
                    stack.append(b)
        return seen

    r = [reach(u) for u in range(n)]
    groups = {tuple(v for v in range(n) if v in r[u] and u in r[v]) for u in range(n)}
    return sorted(list(g) for g in groups)


rng = random.Random(1972)
for _ in range(300):
    n = rng.randint(1, 7)
    streets = [[rng.randrange(n), rng.randrange(n)] for _ in range(rng.randint(0, 12))]
    assert districts(n, streets) == districts_by_reach(n, streets), (n, streets)
