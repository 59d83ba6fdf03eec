def self_dividing(lo, hi):
    out = []
    for x in range(lo, hi + 1):
        y = x
        while y:
            d = y % 10
            if d == 0 or x % d:
                break
            y //= 10
        else:
            out.append(x)
    return out


# --- tests ---
assert self_dividing(120, 140) == [122, 124, 126, 128, 132, 135]
assert self_dividing(5, 15) == [5, 6, 7, 8, 9, 11, 12, 15]
assert self_dividing(10, 10) == []
assert self_dividing(128, 128) == [128]


def brute(lo, hi):
    return [x for x in range(lo, hi + 1)
            if "0" not in str(x) and all(x % int(c) == 0 for c in str(x))]


assert self_dividing(1, 20000) == brute(1, 20000)
