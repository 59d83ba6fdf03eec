def different_triples(s):
    return sum(1 for i in range(len(s) - 2) if len({s[i], s[i + 1], s[i + 2]}) == 3)


# --- tests ---
assert different_triples("xyzzaz") == 1
assert different_triples("aababcabc") == 4
assert different_triples("") == 0
assert different_triples("ab") == 0
assert different_triples("aaaa") == 0
