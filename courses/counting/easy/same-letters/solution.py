def same_letters(a, b):
    if len(a) != len(b):
        return False
    counts = [0] * 26
    for ch in a:
        counts[ord(ch) - 97] += 1
    for ch in b:
        counts[ord(ch) - 97] -= 1
    return all(c == 0 for c in counts)


# --- tests ---
import random

assert same_letters("dusty", "study") is True
assert same_letters("teen", "tent") is False
for a, b, expected in [("", "", True), ("a", "ab", False), ("zz", "zz", True), ("ab", "ba", True), ("aab", "abb", False)]:
    assert same_letters(a, b) is expected, (a, b)

rng = random.Random(242)
for _ in range(300):
    a = "".join(rng.choice("abc") for _ in range(rng.randint(0, 6)))
    b = "".join(rng.sample(a, len(a))) if rng.random() < 0.5 else "".join(rng.choice("abc") for _ in range(rng.randint(0, 6)))
    assert same_letters(a, b) is (sorted(a) == sorted(b)), (a, b)
