def different_triples(s):
    return sum(1 for i in range(len(s) - 2) if len({s[i], s[i + 1], s[i + 2]}) == 3)


# --- tests ---
assert different_triples("pqrrpq") == 2
assert different_triples("kkkjkl") == 1
for short in ("", "a", "ab"):
    assert different_triples(short) == 0
assert different_triples("abc") == 1               # the one and only window is the last one
assert different_triples("abab") == 0              # every window repeats its first letter
