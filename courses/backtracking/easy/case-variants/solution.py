def case_variants(s):
    out, path = [], []

    def go(i):
        if i == len(s):
            out.append("".join(path))
            return
        ch = s[i]
        forms = {ch.lower(), ch.upper()} if ch.isalpha() else {ch}
        for f in sorted(forms):
            path.append(f)
            go(i + 1)
            path.pop()

    go(0)
    return out


# --- tests ---
assert sorted(case_variants("k7Q")) == sorted(["K7Q", "K7q", "k7Q", "k7q"])
assert case_variants("305") == ["305"]
assert case_variants("") == [""]
assert sorted(case_variants("m")) == ["M", "m"]

# Every letter doubles the family, digits add nothing, and no string repeats.
for s, size in [("abc", 8), ("9x8Y7z", 8), ("Qq", 4), ("0123456789", 1), ("aBcDeFgHiJ", 1024)]:
    got = case_variants(s)
    assert len(got) == size and len(set(got)) == size, s
    assert all(g.lower() == s.lower() for g in got), s
