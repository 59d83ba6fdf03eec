def drop_pairs(s):
    stack = []
    for ch in s:
        if stack and stack[-1] == ch:
            stack.pop()
        else:
            stack.append(ch)
    return "".join(stack)


# --- tests ---
import random

assert drop_pairs("gkxyyxkmm") == "g"
assert drop_pairs("nooonb") == "nonb"
assert drop_pairs("rttrkeek") == ""
for s, left in [("a", "a"), ("aa", ""), ("aaa", "a"), ("abab", "abab")]:
    assert drop_pairs(s) == left, s


def drop_by_rescanning(s):
    # delete the first adjacent pair, scan again from the start, until no pair is left
    while True:
        for i in range(len(s) - 1):
            if s[i] == s[i + 1]:
                s = s[:i] + s[i + 2:]
                break
        else:
            return s


rng = random.Random(1047)
for _ in range(400):
    s = "".join(rng.choice("ab") for _ in range(rng.randint(1, 12)))
    assert drop_pairs(s) == drop_by_rescanning(s), s
