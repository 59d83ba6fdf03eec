from collections import Counter


def first_lonely_letter(s):
    counts = Counter(s)
    for i, ch in enumerate(s):
        if counts[ch] == 1:
            return i
    return -1


# --- tests ---
import random

assert first_lonely_letter("kayak") == 2
assert first_lonely_letter("nonono") == -1
for s, index in [("", -1), ("z", 0), ("aabbc", 4), ("zebra", 0), ("abcabd", 2)]:
    assert first_lonely_letter(s) == index, s

rng = random.Random(387)
for _ in range(300):
    s = "".join(rng.choice("abc") for _ in range(rng.randint(0, 8)))
    expected = next((i for i, ch in enumerate(s) if s.count(ch) == 1), -1)
    assert first_lonely_letter(s) == expected, s
