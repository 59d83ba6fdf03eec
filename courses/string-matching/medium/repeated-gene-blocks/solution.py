def repeated_blocks(s, length=10):
    code = {"A": 0, "C": 1, "G": 2, "T": 3}
    mask = (1 << (2 * length)) - 1
    seen = {}
    out = []
    h = 0
    for i, ch in enumerate(s):
        h = ((h << 2) | code[ch]) & mask
        if i >= length - 1:
            seen[h] = seen.get(h, 0) + 1
            if seen[h] == 2:
                out.append(s[i - length + 1:i + 1])
    return out


# --- tests ---
assert repeated_blocks("AAAAACCCCCAAAAACCCCCCAAAAAGGGTTT") == ["AAAAACCCCC", "CCCCCAAAAA"]
assert repeated_blocks("AAAAAAAAAAAAA") == ["AAAAAAAAAA"]
assert repeated_blocks("ACGT") == []
assert repeated_blocks("ACGT" * 5) == ["ACGTACGTAC", "CGTACGTACG", "GTACGTACGT", "TACGTACGTA"]
