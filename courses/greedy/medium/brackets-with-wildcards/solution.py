def can_balance(s):
    low = high = 0                      # fewest and most brackets that can be open here
    for c in s:
        if c == "(":
            low += 1
            high += 1
        elif c == ")":
            low -= 1
            high -= 1
        else:                           # '*': close one, open one, or nothing
            low -= 1
            high += 1
        if high < 0:
            return False
        low = max(low, 0)
    return low == 0


# --- tests ---
import itertools
import random

assert can_balance("(*))(*") is True
assert can_balance("((*)(") is False
assert can_balance("*)(") is False
assert can_balance("") is True
assert can_balance("(*)") is True
assert can_balance("***") is True
assert can_balance(")") is False
assert can_balance("((*") is False


def balance_by_trial(s):
    stars = [i for i, c in enumerate(s) if c == "*"]
    for choice in itertools.product(("(", ")", ""), repeat=len(stars)):
        chars = list(s)
        for i, r in zip(stars, choice):
            chars[i] = r
        depth = 0
        for c in chars:
            depth += 1 if c == "(" else -1 if c == ")" else 0
            if depth < 0:
                break
        else:
            if depth == 0:
                return True
    return False


rng = random.Random(12)
for _ in range(400):
    s = "".join(rng.choice("()*") for _ in range(rng.randint(0, 8)))
    assert can_balance(s) is balance_by_trial(s), s
