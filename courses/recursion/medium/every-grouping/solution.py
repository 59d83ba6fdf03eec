from functools import lru_cache


def every_grouping(expr):
    @lru_cache(maxsize=None)
    def values(s):
        out = []
        for i, ch in enumerate(s):
            if ch in "+-*":
                for x in values(s[:i]):
                    for y in values(s[i + 1:]):
                        out.append(x + y if ch == "+" else x - y if ch == "-" else x * y)
        return tuple(out) if out else (int(s),)

    return sorted(values(expr))


# --- tests ---
assert every_grouping("2-1-1") == [0, 2]
assert every_grouping("2*3-4*5") == [-34, -14, -10, -10, 10]
assert every_grouping("7") == [7]
assert every_grouping("11+1") == [12]
assert len(every_grouping("1+1+1+1+1")) == 14
