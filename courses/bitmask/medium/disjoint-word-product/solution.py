def disjoint_product(words):
    longest = {}
    for w in words:
        mask = 0
        for ch in w:
            mask |= 1 << (ord(ch) - 97)
        longest[mask] = max(longest.get(mask, 0), len(w))
    items = list(longest.items())
    best = 0
    for i, (ma, la) in enumerate(items):
        for mb, lb in items[i + 1:]:
            if ma & mb == 0:
                best = max(best, la * lb)
    return best


# --- tests ---
import random

assert disjoint_product(["planet", "dog", "crux", "mist", "by"]) == 24
assert disjoint_product(["ox", "box", "fox"]) == 0
assert disjoint_product(["q", "qr", "qrs", "t", "st", "rst", "qrst"]) == 4
assert disjoint_product(["ab", "cd"]) == 4
assert disjoint_product(["aaaa", "b", "aa"]) == 4      # same letters: the longer word counts

rng = random.Random(52)
for _ in range(200):
    words = ["".join(rng.choice("abcdef") for _ in range(rng.randint(1, 5)))
             for _ in range(rng.randint(2, 8))]
    expected = max([len(a) * len(b) for i, a in enumerate(words) for b in words[i + 1:]
                    if not set(a) & set(b)], default=0)
    assert disjoint_product(words) == expected, words
