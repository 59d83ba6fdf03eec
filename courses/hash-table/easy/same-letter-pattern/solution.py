def same_pattern(a, b):
    forward, backward = {}, {}
    for x, y in zip(a, b):
        if forward.get(x, y) != y or backward.get(y, x) != x:
            return False
        forward[x] = y
        backward[y] = x
    return True


# --- tests ---
import random

assert same_pattern("noon", "deed") is True
assert same_pattern("abca", "zyzz") is False
assert same_pattern("kiwi", "pear") is False
assert same_pattern("aab", "xyz") is False
assert same_pattern("a", "a") is True
assert same_pattern("ab", "ba") is True                   # a swap is a fine renaming


def brute(a, b):
    # same pattern exactly when every character is replaced by the position of its first use
    shape = lambda s: [s.index(ch) for ch in s]
    return shape(a) == shape(b)


rng = random.Random(1122)
for _ in range(400):
    n = rng.randint(1, 7)
    a = "".join(rng.choice("abc") for _ in range(n))
    b = "".join(rng.choice("xyz") for _ in range(n))
    assert same_pattern(a, b) is brute(a, b), (a, b)
