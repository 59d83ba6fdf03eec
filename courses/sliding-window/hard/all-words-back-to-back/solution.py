from collections import Counter


def back_to_back_starts(s, words):
    if not words:
        return []
    w, m = len(words[0]), len(words)
    need = Counter(words)
    out = []
    for offset in range(w):
        have = Counter()
        left = offset
        used = 0
        for right in range(offset, len(s) - w + 1, w):
            token = s[right:right + w]
            if token not in need:
                have.clear()
                used = 0
                left = right + w
                continue
            have[token] += 1
            used += 1
            while have[token] > need[token]:
                have[s[left:left + w]] -= 1
                used -= 1
                left += w
            if used == m:
                out.append(left)
                have[s[left:left + w]] -= 1
                used -= 1
                left += w
    return sorted(out)


# --- tests ---
assert back_to_back_starts("barfoothefoobarman", ["foo", "bar"]) == [0, 9]
assert back_to_back_starts("wordgoodgoodgoodbestword", ["word", "good", "best", "word"]) == []
assert back_to_back_starts("barfoofoobarthefoobarman", ["bar", "foo", "the"]) == [6, 9, 12]
assert back_to_back_starts("aaaa", ["aa", "aa"]) == [0]
assert back_to_back_starts("ab", ["abc"]) == []
