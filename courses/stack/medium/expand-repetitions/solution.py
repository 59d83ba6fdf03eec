def expand(s):
    stack = []
    current = []
    count = 0
    for ch in s:
        if ch.isdigit():
            count = count * 10 + int(ch)
        elif ch == "[":
            stack.append((current, count))
            current, count = [], 0
        elif ch == "]":
            outer, k = stack.pop()
            outer.append("".join(current) * k)
            current = outer
        else:
            current.append(ch)
    return "".join(current)


# --- tests ---
import random
import re

assert expand("2[ko]3[p]") == "kokoppp"
assert expand("2[m3[n]o]") == "mnnnomnnno"
assert expand("q2[w3[e]]") == "qweeeweee"
assert expand("11[h]") == "h" * 11
for s, out in [
    ("abc", "abc"),                       # nothing to expand
    ("1[x]", "x"),
    ("2[a2[b2[c]]]", "abccbccabccbcc"),   # three levels
    ("300[k]", "k" * 300),
]:
    assert expand(s) == out, s


def expand_innermost(s):
    # replace an innermost k[letters] by its expansion until no bracket is left
    pattern = re.compile(r"(\d+)\[([a-z]*)\]")
    while "[" in s:
        s = pattern.sub(lambda m: m.group(2) * int(m.group(1)), s, count=1)
    return s


def random_encoding(rng, depth):
    parts = []
    for _ in range(rng.randint(1, 3)):
        if depth and rng.random() < 0.5:
            parts.append("%d[%s]" % (rng.randint(1, 12), random_encoding(rng, depth - 1)))
        else:
            parts.append("".join(rng.choice("xyz") for _ in range(rng.randint(1, 2))))
    return "".join(parts)


rng = random.Random(394)
for _ in range(300):
    s = random_encoding(rng, 3)
    assert expand(s) == expand_innermost(s), s
