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
assert balanced_strings(2) == ["(())", "()()"]
assert balanced_strings(3) == ["((()))", "(()())", "(())()", "()(())", "()()()"]
assert balanced_strings(0) == [""]
assert balanced_strings(1) == ["()"]
assert len(balanced_strings(5)) == 42
