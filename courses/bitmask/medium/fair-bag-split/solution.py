def fair_split(bags, k):
    n = len(bags)
    full = (1 << n) - 1
    total = [0] * (1 << n)
    for mask in range(1, 1 << n):
        low = mask & -mask
        total[mask] = total[mask ^ low] + bags[low.bit_length() - 1]
    best = total[:]
    for _ in range(2, k + 1):
        nxt = best[:]
        for mask in range(1, 1 << n):
            sub = mask
            while sub:
                share = max(total[sub], best[mask ^ sub])
                if share < nxt[mask]:
                    nxt[mask] = share
                sub = (sub - 1) & mask
        best = nxt
    return best[full]


# --- tests ---
assert fair_split([8, 15, 10, 20, 8], 2) == 31
assert fair_split([6, 1, 3, 2, 2, 4, 1, 2], 3) == 7
assert fair_split([3, 3, 2, 2, 2], 2) == 6
assert fair_split([5, 5], 2) == 5
assert fair_split([1, 1, 1, 100], 4) == 100
