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
assert sorted(case_variants("a1b")) == ["A1B", "A1b", "a1B", "a1b"]
assert case_variants("42") == ["42"]
assert case_variants("") == [""]
assert sorted(case_variants("Z")) == ["Z", "z"]
assert len(case_variants("abc")) == 8
