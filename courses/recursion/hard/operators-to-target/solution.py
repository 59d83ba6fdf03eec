def operators_to_target(num, target):
    out = []

    def go(pos, expr, value, last):
        if pos == len(num):
            if value == target:
                out.append(expr)
            return
        for end in range(pos + 1, len(num) + 1):
            text = num[pos:end]
            if len(text) > 1 and text[0] == "0":
                break
            x = int(text)
            if pos == 0:
                go(end, text, x, x)
                continue
            go(end, expr + "+" + text, value + x, x)
            go(end, expr + "-" + text, value - x, -x)
            go(end, expr + "*" + text, value - last + last * x, last * x)

    go(0, "", 0, 0)
    return sorted(out)


# --- tests ---
import itertools
import random
import re

assert operators_to_target("6152", 9) == ["6*1+5-2", "6+1*5-2", "61-52"]
assert operators_to_target("3052", 13) == ["3+0+5*2", "3-0+5*2"]
assert operators_to_target("704", 28) == []
assert operators_to_target("900", 0) == ["9*0*0", "9*0+0", "9*0-0", "90*0"]   # 90 yes, 00 no
assert operators_to_target("5", 5) == ["5"]
assert operators_to_target("987654321", 987654321) == ["987654321"]


def brute(num, target):
    # Every choice of gap symbol, written out and evaluated by Python itself.
    found = []
    for gaps in itertools.product(["", "+", "-", "*"], repeat=len(num) - 1):
        expr = num[0] + "".join(g + d for g, d in zip(gaps, num[1:]))
        if any(len(x) > 1 and x[0] == "0" for x in re.split(r"[-+*]", expr)):
            continue
        if eval(expr) == target:
            found.append(expr)
    return sorted(found)


rng = random.Random(2207)
for _ in range(150):
    num = "".join(rng.choice("0123") for _ in range(rng.randint(1, 5)))
    target = rng.randint(-10, 20)
    assert operators_to_target(num, target) == brute(num, target), (num, target)
