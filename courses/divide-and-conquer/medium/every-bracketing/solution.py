from functools import lru_cache


def every_bracketing(expr):
    @lru_cache(maxsize=None)
    def values(s):
        out = []
        for i, ch in enumerate(s):
            if ch in "+-*":
                for a in values(s[:i]):
                    for b in values(s[i + 1:]):
                        out.append(a + b if ch == "+" else a - b if ch == "-" else a * b)
        return out or [int(s)]

    return sorted(values(expr))


# --- tests ---
import random
import re

assert every_bracketing("6*2-5") == [-18, 7]
assert every_bracketing("8-3-2") == [3, 7]
assert every_bracketing("4*3-2+1") == [0, 5, 8, 9, 11]
assert every_bracketing("42") == [42]
assert every_bracketing("12+3") == [15]
assert every_bracketing("1+1+1+1+1") == [5] * 14
assert every_bracketing("10-4*2") == [2, 12]


def values_by_reductions(expr):
    # Apply the operators in every possible order; each distinct bracketing is kept once.
    tokens = re.findall(r"\d+|[-+*]", expr)
    found = {}

    def reduce(items):
        if len(items) == 1:
            text, value = items[0]
            found[text] = value
            return
        for i in range(1, len(items), 2):
            (ta, a), op, (tb, b) = items[i - 1], items[i][0], items[i + 1]
            value = a + b if op == "+" else a - b if op == "-" else a * b
            reduce(items[:i - 1] + [("(" + ta + op + tb + ")", value)] + items[i + 2:])

    reduce([(t, int(t)) if t.isdigit() else (t, None) for t in tokens])
    return sorted(found.values())


rng = random.Random(92)
for _ in range(100):
    parts = [str(rng.randint(0, 12))]
    for _ in range(rng.randint(0, 4)):
        parts += [rng.choice("+-*"), str(rng.randint(0, 12))]
    expr = "".join(parts)
    assert every_bracketing(expr) == values_by_reductions(expr), expr
