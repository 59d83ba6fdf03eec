from collections import Counter


def order_by_frequency(s):
    counts = Counter(s)
    buckets = [[] for _ in range(len(s) + 1)]
    for ch, f in counts.items():
        buckets[f].append(ch)
    return "".join(ch * f for f in range(len(s), 0, -1) for ch in buckets[f])


# --- tests ---
import random

assert order_by_frequency("pepperoni") == "pppeeroni"
assert order_by_frequency("zyzy") == "zzyy"
for s, out in [("", ""), ("abc", "abc"), ("zzy", "zzy"), ("yzz", "zzy"), ("a1a1b", "aa11b")]:
    assert order_by_frequency(s) == out, s

rng = random.Random(451)
for _ in range(300):
    s = "".join(rng.choice("ab1Z") for _ in range(rng.randint(0, 10)))
    ranked = sorted(set(s), key=lambda ch: (-s.count(ch), s.index(ch)))
    assert order_by_frequency(s) == "".join(ch * s.count(ch) for ch in ranked), s
