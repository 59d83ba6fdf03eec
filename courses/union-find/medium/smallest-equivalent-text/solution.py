def smallest_equivalent(a, b, text):
    parent = {c: c for c in "abcdefghijklmnopqrstuvwxyz"}

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for x, y in zip(a, b):
        rx, ry = find(x), find(y)
        if rx != ry:
            parent[max(rx, ry)] = min(rx, ry)
    return "".join(find(c) for c in text)


# --- tests ---
import random

assert smallest_equivalent("cab", "dca", "bead") == "aeaa"
assert smallest_equivalent("mn", "nz", "zoom") == "moom"
assert smallest_equivalent("a", "a", "z") == "z"
assert smallest_equivalent("zy", "yx", "zzz") == "xxx"     # the smallest arrives last


def smallest_by_closure(a, b, text):
    link = {}
    for x, y in zip(a, b):
        link.setdefault(x, set()).add(y)
        link.setdefault(y, set()).add(x)

    def least(c):
        seen, stack = {c}, [c]
        while stack:
            for d in link.get(stack.pop(), ()):
                if d not in seen:
                    seen.add(d)
                    stack.append(d)
        return min(seen)

    return "".join(least(c) for c in text)


rng = random.Random(1061)
for _ in range(300):
    k = rng.randint(1, 6)
    a = "".join(rng.choice("abcdef") for _ in range(k))
    b = "".join(rng.choice("abcdef") for _ in range(k))
    text = "".join(rng.choice("abcdefg") for _ in range(rng.randint(1, 6)))
    assert smallest_equivalent(a, b, text) == smallest_by_closure(a, b, text), (a, b, text)
