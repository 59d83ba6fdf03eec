from math import factorial


def kth_arrangement(n, k):
    digits = [str(d) for d in range(1, n + 1)]
    k -= 1
    out = []
    for i in range(n - 1, -1, -1):
        index, k = divmod(k, factorial(i))
        out.append(digits.pop(index))
    return "".join(out)


# --- tests ---
assert kth_arrangement(3, 3) == "213"
assert kth_arrangement(4, 9) == "2314"
assert kth_arrangement(3, 2) == "132"
assert kth_arrangement(1, 1) == "1"
assert kth_arrangement(4, 24) == "4321"
