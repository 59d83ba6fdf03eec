from collections import Counter


def order_by_frequency(s):
    counts = Counter(s)
    buckets = [[] for _ in range(len(s) + 1)]
    for ch, f in counts.items():
        buckets[f].append(ch)
    return "".join(ch * f for f in range(len(s), 0, -1) for ch in buckets[f])


# --- tests ---
assert order_by_frequency("banana") == "aaannb"
assert order_by_frequency("abc") == "abc"
assert order_by_frequency("") == ""
assert order_by_frequency("zzy") == "zzy"
assert order_by_frequency("yzz") == "zzy"
