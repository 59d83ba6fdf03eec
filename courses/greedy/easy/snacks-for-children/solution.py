def content_children(appetite, snacks):
    appetite = sorted(appetite)
    c = 0
    for s in sorted(snacks):
        if c < len(appetite) and s >= appetite[c]:
            c += 1
    return c


# --- tests ---
assert content_children([1, 2, 3], [1, 1]) == 1
assert content_children([1, 2], [1, 2, 3]) == 2
assert content_children([5], []) == 0
assert content_children([10, 9, 8], [7, 8, 9, 10]) == 3
