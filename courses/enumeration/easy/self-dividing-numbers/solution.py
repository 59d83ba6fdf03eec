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
assert self_dividing(1, 22) == [1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 22]
assert self_dividing(47, 85) == [48, 55, 66, 77]
assert self_dividing(10, 10) == []
assert self_dividing(128, 128) == [128]
