def balanced(s):
    partner = {")": "(", "]": "[", "}": "{"}
    stack = []
    for ch in s:
        if ch in partner:
            if not stack or stack[-1] != partner[ch]:
                return False
            stack.pop()
        else:
            stack.append(ch)
    return not stack


# --- tests ---
import random

assert balanced("[{()}]()") is True
assert balanced("{(})") is False
assert balanced("(()") is False
for s, expected in [
    ("", True),
    (")(", False),          # a closer before any opener
    ("]", False),
    ("{}[]()", True),
    ("([]{[]})", True),
    ("[)", False),          # wrong kind
]:
    assert balanced(s) is expected, s


def balanced_by_erasing(s):
    # erase innermost pairs until nothing changes
    while True:
        shorter = s.replace("()", "").replace("[]", "").replace("{}", "")
        if shorter == s:
            return s == ""
        s = shorter


rng = random.Random(20)
for _ in range(400):
    s = "".join(rng.choice("()[]{}") for _ in range(rng.randint(0, 8)))
    assert balanced(s) is balanced_by_erasing(s), s
