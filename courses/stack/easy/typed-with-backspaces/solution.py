def typed(text):
    out = []
    for ch in text:
        if ch == "#":
            if out:
                out.pop()
        else:
            out.append(ch)
    return out


def same_after_backspaces(s, t):
    return typed(s) == typed(t)


# --- tests ---
import random

assert same_after_backspaces("pq#r#s", "ps") is True
assert same_after_backspaces("xy#z", "xzz#") is True
assert same_after_backspaces("q##w", "#w") is True
assert same_after_backspaces("mn#", "n") is False
for s, t, expected in [
    ("##", "#", True),          # both empty
    ("a##b", "b", True),
    ("abc#", "ab", True),
    ("ab", "ba", False),
    ("a#", "a", False),
]:
    assert same_after_backspaces(s, t) is expected, (s, t)


def typed_by_erasing(text):
    while "#" in text:
        i = text.index("#")
        text = text[:max(0, i - 1)] + text[i + 1:]
    return text


rng = random.Random(844)
for _ in range(400):
    s = "".join(rng.choice("ab#") for _ in range(rng.randint(1, 7)))
    t = "".join(rng.choice("ab#") for _ in range(rng.randint(1, 7)))
    assert same_after_backspaces(s, t) is (typed_by_erasing(s) == typed_by_erasing(t)), (s, t)
