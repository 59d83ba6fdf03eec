def letter_groups(s):
    last = {c: i for i, c in enumerate(s)}
    sizes = []
    start = end = 0
    for i, c in enumerate(s):
        end = max(end, last[c])
        if i == end:
            sizes.append(end - start + 1)
            start = i + 1
    return sizes


# --- tests ---
import itertools
import random

assert letter_groups("abacdcdeff") == [3, 4, 1, 2]
assert letter_groups("qrsqtuut") == [4, 4]
assert letter_groups("cabac") == [5]
assert letter_groups("a") == [1]
assert letter_groups("abc") == [1, 1, 1]
assert letter_groups("zz") == [2]


def groups_by_trial(s):
    valid = []
    for cuts in itertools.product((False, True), repeat=len(s) - 1):
        pieces, start = [], 0
        for i, cut in enumerate(cuts, 1):
            if cut:
                pieces.append(s[start:i])
                start = i
        pieces.append(s[start:])
        if all(not set(p) & set(q) for p, q in itertools.combinations(pieces, 2)):
            valid.append([len(p) for p in pieces])
    most = max(len(sizes) for sizes in valid)
    best = [sizes for sizes in valid if len(sizes) == most]
    assert len(best) == 1, (s, best)      # the finest cut is unique
    return best[0]


rng = random.Random(4)
for _ in range(300):
    s = "".join(rng.choice("abcd") for _ in range(rng.randint(1, 9)))
    assert letter_groups(s) == groups_by_trial(s), s
