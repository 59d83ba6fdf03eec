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

    return values(expr)


# --- tests ---
assert sorted(every_bracketing("3-2-1")) == [0, 2]
assert sorted(every_bracketing("3*2-5*1")) == [-9, -9, -9, 1, 1]
assert sorted(every_bracketing("2*3-4*5")) == [-34, -14, -10, -10, 10]
assert every_bracketing("42") == [42]
assert sorted(every_bracketing("12+3")) == [15]
assert len(every_bracketing("1+1+1+1+1")) == 14
