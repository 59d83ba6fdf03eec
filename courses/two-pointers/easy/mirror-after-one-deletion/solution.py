def mirror_after_deletion(s):
    def mirror(i, j):
        while i < j:
            if s[i] != s[j]:
                return False
            i += 1
            j -= 1
        return True

    i, j = 0, len(s) - 1
    while i < j:
        if s[i] != s[j]:
            return mirror(i + 1, j) or mirror(i, j - 1)
        i += 1
        j -= 1
    return True


# --- tests ---
import random

cases = [
    ("kayvak", True),
    ("dcbbcdc", True),      # only skipping the right end works
    ("abcab", False),
    ("q", True),
    ("noon", True),          # no deletion needed
    ("cdbbcdc", True),
    ("xyyzx", True),
    ("xyzzyxw", True),       # the deleted character is at the very end
    ("abccbxya", False),
]
for s, expected in cases:
    assert mirror_after_deletion(s) is expected, s


# Cross-check: try the string as it is and every single deletion.
def brute(s):
    return any(t == t[::-1] for t in [s] + [s[:k] + s[k + 1:] for k in range(len(s))])


rng = random.Random(680)
for _ in range(400):
    half = "".join(rng.choice("ab") for _ in range(rng.randint(0, 4)))
    s = half + rng.choice(["", "a", "b"]) + half[::-1]
    if rng.random() < 0.7:
        k = rng.randint(0, len(s))
        s = s[:k] + rng.choice("abc") + s[k:]
    if rng.random() < 0.3:
        s = "".join(rng.choice("abc") for _ in range(rng.randint(1, 7)))
    assert mirror_after_deletion(s) == brute(s), s

# Long inputs: a stray letter in the middle can go, two stray letters cannot.
half = "ab" * 12500
assert mirror_after_deletion(half + "qr" + half[::-1]) is True
assert mirror_after_deletion("w" + half + "qr" + half[::-1]) is False
