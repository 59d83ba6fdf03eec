def fewest_terms(n, pairs):
    after = [[] for _ in range(n + 1)]
    indeg = [0] * (n + 1)
    for a, b in pairs:
        after[a].append(b)
        indeg[b] += 1
    level = [c for c in range(1, n + 1) if indeg[c] == 0]
    terms = done = 0
    while level:
        terms += 1
        done += len(level)
        nxt = []
        for c in level:
            for d in after[c]:
                indeg[d] -= 1
                if indeg[d] == 0:
                    nxt.append(d)
        level = nxt
    return terms if done == n else -1


# --- tests ---
assert fewest_terms(3, [[1, 3], [2, 3]]) == 2
assert fewest_terms(3, [[1, 2], [2, 3], [3, 1]]) == -1
assert fewest_terms(1, []) == 1
assert fewest_terms(4, [[1, 2], [2, 3], [3, 4], [1, 4]]) == 4
assert fewest_terms(4, []) == 1
