def reverse_words(s):
    words = []
    i, n = 0, len(s)
    while i < n:
        while i < n and s[i] == " ":
            i += 1
        j = i
        while j < n and s[j] != " ":
            j += 1
        if j > i:
            words.append(s[i:j])
        i = j
    return " ".join(reversed(words))


# --- tests ---
import random

cases = [
    ("  cold  tea is   fine ", "fine is tea cold"),
    ("one", "one"),
    ("a   b", "b a"),
    ("   x", "x"),
    ("hi, there!", "there! hi,"),
]
for s, expected in cases:
    assert reverse_words(s) == expected, s

rng = random.Random(151)
for _ in range(300):
    s = "".join(rng.choice("ab  ") for _ in range(rng.randint(1, 15)))
    if not s.strip():
        s += "z"
    assert reverse_words(s) == " ".join(reversed(s.split())), repr(s)

# Reversing twice gives the words back in their order, with spaces normalised.
assert reverse_words(reverse_words("  cold  tea is   fine ")) == "cold tea is fine"
