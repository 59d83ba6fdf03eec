def shift_families(strings):
    groups = {}
    for s in strings:
        key = tuple((ord(s[i]) - ord(s[i - 1])) % 26 for i in range(1, len(s)))
        groups.setdefault(key, []).append(s)
    return list(groups.values())


# --- tests ---
assert shift_families(["abc", "bcd", "acef", "xyz", "az", "ba", "a", "z"]) == [
    ["abc", "bcd", "xyz"], ["acef"], ["az", "ba"], ["a", "z"]]
assert shift_families(["q"]) == [["q"]]
assert shift_families(["ab", "ba"]) == [["ab"], ["ba"]]
assert shift_families(["aa", "zz", "ab"]) == [["aa", "zz"], ["ab"]]
