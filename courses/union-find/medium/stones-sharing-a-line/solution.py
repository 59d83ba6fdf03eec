def removable_stones(stones):
    parent = {}

    def find(x):
        parent.setdefault(x, x)
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for r, c in stones:
        a, b = find(("row", r)), find(("col", c))
        if a != b:
            parent[a] = b
    components = len({find(x) for x in parent})
    return len(stones) - components


# --- tests ---
import random

assert removable_stones([(1, 1), (1, 4), (3, 4), (5, 2), (5, 7)]) == 3
assert removable_stones([(0, 0), (1, 1), (2, 2)]) == 0
for stones, removed in [
    ([(7, 2)], 0),
    ([(3, 3), (4, 4)], 0),
    ([(1, 1), (1, 2), (2, 1)], 2),
    ([(3, 0), (0, 3)], 0),          # row 3 and column 3 must stay different lines
]:
    assert removable_stones(stones) == removed, stones


def removable_by_search(stones):
    # try every order of removals: a stone may go while another left stone shares a line with it
    from functools import lru_cache

    @lru_cache(maxsize=None)
    def most(left):
        best = 0
        for s in left:
            if any(t != s and (t[0] == s[0] or t[1] == s[1]) for t in left):
                best = max(best, 1 + most(left - {s}))
        return best

    return most(frozenset(stones))


rng = random.Random(947)
for _ in range(300):
    cells = [(r, c) for r in range(4) for c in range(4)]
    stones = rng.sample(cells, rng.randint(1, 7))
    assert removable_stones(stones) == removable_by_search(stones), stones
