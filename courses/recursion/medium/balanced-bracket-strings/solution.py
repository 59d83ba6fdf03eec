def balanced_strings(n):
    out = []

    def go(prefix, opened, closed):
        if len(prefix) == 2 * n:
            out.append("".join(prefix))
            return
        if opened < n:
            prefix.append("(")
            go(prefix, opened + 1, closed)
            prefix.pop()
        if closed < opened:
            prefix.append(")")
            go(prefix, opened, closed + 1)
            prefix.pop()

    go([], 0, 0)
    return out


# --- tests ---
import itertools

assert balanced_strings(2) == ["(())", "()()"]
assert balanced_strings(0) == [""]
assert balanced_strings(4) == [
    "(((())))", "((()()))", "((())())", "((()))()", "(()(()))", "(()()())", "(()())()",
    "(())(())", "(())()()", "()((()))", "()(()())", "()(())()", "()()(())", "()()()()"]
assert balanced_strings(1) == ["()"]
assert len(balanced_strings(9)) == 4862


def balanced(text):
    depth = 0
    for ch in text:
        depth += 1 if ch == "(" else -1
        if depth < 0:
            return False
    return depth == 0


# Against filtering every string of n opening and n closing brackets.
for n in range(0, 7):
    every = ("".join(p) for p in itertools.product("()", repeat=2 * n))
    assert balanced_strings(n) == sorted(t for t in every if balanced(t)), n
