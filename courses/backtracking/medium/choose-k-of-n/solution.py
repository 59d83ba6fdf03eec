def choose_k(n, k):
    out, path = [], []

    def go(first):
        if len(path) == k:
            out.append(path[:])
            return
        need = k - len(path)
        for x in range(first, n - need + 2):
            path.append(x)
            go(x + 1)
            path.pop()

    go(1)
    return out


# --- tests ---
assert choose_k(5, 4) == [[1, 2, 3, 4], [1, 2, 3, 5], [1, 2, 4, 5], [1, 3, 4, 5], [2, 3, 4, 5]]
assert choose_k(6, 1) == [[1], [2], [3], [4], [5], [6]]
assert choose_k(3, 0) == [[]]
assert choose_k(2, 3) == []
assert choose_k(1, 1) == [[1]]
assert choose_k(7, 7) == [[1, 2, 3, 4, 5, 6, 7]]


def brute(n, k):
    # Every bitmask over 1..n with exactly k bits, as an increasing list.
    found = [[x for x in range(1, n + 1) if mask >> (x - 1) & 1] for mask in range(1 << n)]
    return sorted(s for s in found if len(s) == k)


for n in range(1, 11):
    for k in range(0, n + 2):
        assert choose_k(n, k) == brute(n, k), (n, k)
assert len(choose_k(18, 9)) == 48620
