def consistent(constraints):
    parent = list(range(26))

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for c in constraints:
        if c[1] == "=":
            parent[find(ord(c[0]) - 97)] = find(ord(c[3]) - 97)
    for c in constraints:
        if c[1] == "!" and find(ord(c[0]) - 97) == find(ord(c[3]) - 97):
            return False
    return True


# --- tests ---
import random
from itertools import product

assert consistent(["p==q", "q==r", "r!=p"]) is False
assert consistent(["x==y", "z!=y", "w==z"]) is True
for cs, expected in [
    (["a!=c", "a==b", "b==c"], False),   # the != comes before the equalities that break it
    (["a!=a"], False),
    (["x==x"], True),
    (["a!=b", "b!=c", "a!=c"], True),
]:
    assert consistent(cs) is expected, cs


def consistent_by_trying(cs):
    letters = sorted({c[0] for c in cs} | {c[3] for c in cs})
    for values in product(range(len(letters)), repeat=len(letters)):
        v = dict(zip(letters, values))
        if all((v[c[0]] == v[c[3]]) == (c[1] == "=") for c in cs):
            return True
    return False


rng = random.Random(990)
for _ in range(300):
    cs = [rng.choice("abcd") + rng.choice(["==", "!="]) + rng.choice("abcd") for _ in range(rng.randint(1, 5))]
    assert consistent(cs) is consistent_by_trying(cs), cs
