def group_by_letters(words):
    groups = {}
    for w in words:
        counts = [0] * 26
        for ch in w:
            counts[ord(ch) - 97] += 1
        groups.setdefault(tuple(counts), []).append(w)
    return list(groups.values())


# --- tests ---
assert group_by_letters(["tea", "eat", "bat", "ate", "tab", "cat"]) == [
    ["tea", "eat", "ate"], ["bat", "tab"], ["cat"]]
assert group_by_letters(["", ""]) == [["", ""]]
assert group_by_letters([]) == []
assert group_by_letters(["ab", "abb", "ba"]) == [["ab", "ba"], ["abb"]]
assert group_by_letters(["a" * 11 + "b", "a" + "b" * 11]) == [["a" * 11 + "b"], ["a" + "b" * 11]]
