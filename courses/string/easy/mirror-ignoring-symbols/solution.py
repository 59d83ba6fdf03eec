def mirror_ignoring_symbols(s):
    i, j = 0, len(s) - 1
    while i < j:
        if not s[i].isalnum():
            i += 1
        elif not s[j].isalnum():
            j -= 1
        elif s[i].lower() != s[j].lower():
            return False
        else:
            i += 1
            j -= 1
    return True


# --- tests ---
import random

cases = [
    ("Kayak: 4-4, kayak!", True),
    ("3b..B4", False),            # digits are kept
    ("?!", True),
    ("", True),
    ("Ab,ba", True),
    ("ab, ca", False),
]
for s, expected in cases:
    assert mirror_ignoring_symbols(s) is expected, s

rng = random.Random(125)
for _ in range(400):
    half = "".join(rng.choice("aAbB12 ,.!") for _ in range(rng.randint(0, 6)))
    s = half + rng.choice(["", "x", "7", "?"]) + half[::-1]
    if rng.random() < 0.5:
        s = "".join(rng.choice("aAbB12 ,.!") for _ in range(rng.randint(0, 8)))
    kept = [ch.lower() for ch in s if ch.isalnum()]
    assert mirror_ignoring_symbols(s) == (kept == kept[::-1]), s

# Long input: 100,000 characters, mostly symbols the scan must skip.
half = "a!b?" * 12500
assert mirror_ignoring_symbols(half + half[::-1]) is True
assert mirror_ignoring_symbols(half + half[::-1][:-1] + "c") is False     # last letter differs
