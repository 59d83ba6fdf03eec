def content_children(appetite, snacks):
    appetite = sorted(appetite)
    c = 0
    for s in sorted(snacks):
        if c < len(appetite) and s >= appetite[c]:
            c += 1
    return c


# --- tests ---
assert content_children([5, 1, 4, 2], [3, 3, 1]) == 2
assert content_children([6, 6], [2, 5]) == 0
assert content_children([2, 9], [9, 2]) == 2
assert content_children([5], []) == 0
assert content_children([3, 3, 3], [3, 3]) == 2
assert content_children([10, 9, 8], [7, 8, 9, 10]) == 3
