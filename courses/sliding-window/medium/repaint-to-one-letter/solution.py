from collections import Counter


def repaint_to_one(s, k):
    counts = Counter()
    left = top = 0
    for right, ch in enumerate(s):
        counts[ch] += 1
        top = max(top, counts[ch])
        if right - left + 1 - top > k:
            counts[s[left]] -= 1
            left += 1
    return len(s) - left


def _slow(s, k):
    best = 0
    for i in range(len(s)):
        for j in range(i, len(s)):
            part = s[i:j + 1]
            if len(part) - max(Counter(part).values()) <= k:
                best = max(best, len(part))
    return best


# --- tests ---
assert repaint_to_one("AABABBA", 1) == 4
assert repaint_to_one("ABAB", 2) == 4
assert repaint_to_one("A", 0) == 1
assert repaint_to_one("ABCDE", 0) == 1
assert all(repaint_to_one(w, k) == _slow(w, k) for w in ("ABBCBAAB", "AAABBBCA", "ABCABC") for k in range(4))
