from math import factorial


def kth_ordering(n, k):
    digits = [str(d) for d in range(1, n + 1)]
    k -= 1
    out = []
    for remaining in range(n, 0, -1):
        block = factorial(remaining - 1)
        index, k = divmod(k, block)
        out.append(digits.pop(index))
    return "".join(out)


# --- tests ---
assert kth_ordering(3, 3) == "213"
assert kth_ordering(4, 9) == "2314"
assert kth_ordering(1, 1) == "1"
assert kth_ordering(3, 6) == "321"
assert kth_ordering(9, 1) == "123456789"
