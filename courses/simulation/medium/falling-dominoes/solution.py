def falling_dominoes(row):
    s = "L" + row + "R"
    out = []
    prev = 0
    for i in range(1, len(s)):
        if s[i] == ".":
            continue
        gap = i - prev - 1
        if prev > 0:
            out.append(s[prev])
        a, b = s[prev], s[i]
        if a == b:
            out.append(a * gap)
        elif a == "L" and b == "R":
            out.append("." * gap)
        else:
            out.append("R" * (gap // 2) + "." * (gap % 2) + "L" * (gap // 2))
        prev = i
    return "".join(out)


# --- tests ---
import random

assert falling_dominoes("R..L.R..") == "RRLL.RRR"
assert falling_dominoes("..R...L.L") == "..RR.LLLL"
assert falling_dominoes(".") == "."
assert falling_dominoes("R..") == "RRR"
assert falling_dominoes("..L") == "LLL"
assert falling_dominoes("L..R") == "L..R"


def second_by_second(row):
    row = list(row)
    while True:
        nxt = row[:]
        for i, d in enumerate(row):
            if d == ".":
                from_left = i > 0 and row[i - 1] == "R"
                from_right = i + 1 < len(row) and row[i + 1] == "L"
                if from_left != from_right:
                    nxt[i] = "R" if from_left else "L"
        if nxt == row:
            return "".join(row)
        row = nxt


rng = random.Random(856)
for _ in range(400):
    row = "".join(rng.choice("..LR") for _ in range(rng.randint(1, 12)))
    assert falling_dominoes(row) == second_by_second(row), row
