def longest_well_formed(s):
    stack = [-1]
    best = 0
    for i, ch in enumerate(s):
        if ch == "(":
            stack.append(i)
        else:
            stack.pop()
            if not stack:
                stack.append(i)
            else:
                best = max(best, i - stack[-1])
    return best


# --- tests ---
import random

assert longest_well_formed(")(()())(") == 6
assert longest_well_formed("(()(()") == 2
assert longest_well_formed("))((") == 0
for s, length in [
    ("", 0),
    ("(", 0),
    ("()", 2),
    ("()(())", 6),          # two runs side by side join up
    ("(()", 2),             # an unmatched opener on the left
    ("())()()", 4),         # an unmatched closer splits the runs
]:
    assert longest_well_formed(s) == length, s


def longest_by_substrings(s):
    def ok(t):
        depth = 0
        for ch in t:
            depth += 1 if ch == "(" else -1
            if depth < 0:
                return False
        return depth == 0

    return max((j - i for i in range(len(s)) for j in range(i + 1, len(s) + 1) if ok(s[i:j])), default=0)


rng = random.Random(32)
for _ in range(400):
    s = "".join(rng.choice("()") for _ in range(rng.randint(0, 12)))
    assert longest_well_formed(s) == longest_by_substrings(s), s
