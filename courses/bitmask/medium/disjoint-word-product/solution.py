def disjoint_product(words):
    longest = {}
    for w in words:
        mask = 0
        for ch in w:
            mask |= 1 << (ord(ch) - 97)
        longest[mask] = max(longest.get(mask, 0), len(w))
    items = list(longest.items())
    best = 0
    for i, (ma, la) in enumerate(items):
        for mb, lb in items[i + 1:]:
            if ma & mb == 0:
                best = max(best, la * lb)
    return best


# --- tests ---
assert disjoint_product(["abcw", "baz", "foo", "bar", "xtfn", "abcdef"]) == 16
assert disjoint_product(["a", "aa", "aaa"]) == 0
assert disjoint_product(["a", "ab", "abc", "d", "cd", "bcd", "abcd"]) == 4
assert disjoint_product(["ab", "cd"]) == 4
