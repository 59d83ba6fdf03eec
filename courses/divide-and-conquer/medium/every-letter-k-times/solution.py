from collections import Counter


def every_letter_k_times(s, k):
    counts = Counter(s)
    rare = {ch for ch, c in counts.items() if c < k}
    if not rare:
        return len(s)
    best, piece = 0, []
    for ch in s + next(iter(rare)):
        if ch in rare:
            best = max(best, every_letter_k_times("".join(piece), k))
            piece = []
        else:
            piece.append(ch)
    return best


# --- tests ---
import random
from collections import Counter as _Counter

assert every_letter_k_times("qmmnnmpmn", 2) == 5
assert every_letter_k_times("mnonm", 2) == 0
assert every_letter_k_times("", 1) == 0
assert every_letter_k_times("aaa", 1) == 3
assert every_letter_k_times("pqppqrqq", 2) == 5
assert every_letter_k_times("zz", 3) == 0

rng = random.Random(93)
for _ in range(300):
    s = "".join(rng.choice("abc") for _ in range(rng.randint(0, 10)))
    k = rng.randint(1, 3)
    expected = max([j - i for i in range(len(s)) for j in range(i + 1, len(s) + 1)
                    if min(_Counter(s[i:j]).values()) >= k], default=0)
    assert every_letter_k_times(s, k) == expected, (s, k)
