def terms_to_finish(n, rules):
    after = [[] for _ in range(n + 1)]
    need = [0] * (n + 1)
    for a, b in rules:
        after[a].append(b)
        need[b] += 1
    layer = [c for c in range(1, n + 1) if need[c] == 0]
    terms = taken = 0
    while layer:
        terms += 1
        taken += len(layer)
        nxt = []
        for c in layer:
            for d in after[c]:
                need[d] -= 1
                if need[d] == 0:
                    nxt.append(d)
        layer = nxt
    return terms if taken == n else -1


# --- tests ---
assert terms_to_finish(3, [[1, 3], [2, 3]]) == 2
assert terms_to_finish(3, [[1, 2], [2, 3], [3, 1]]) == -1
assert terms_to_finish(1, []) == 1
assert terms_to_finish(4, []) == 1
assert terms_to_finish(4, [[1, 2], [2, 3], [3, 4], [1, 4]]) == 4
assert terms_to_finish(2, [[1, 1]]) == -1
