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
import random

assert back_to_back_starts("xskysunsunskyq", ["sun", "sky", "sun"]) == [1, 4]
assert back_to_back_starts("sunsunsunsky", ["sky", "sun"]) == [6]
assert back_to_back_starts("abab", ["ab", "ab", "ab"]) == []          # more words than fit
assert back_to_back_starts("aaaa", ["aa", "aa"]) == [0]
assert back_to_back_starts("ab", ["abc"]) == []
assert back_to_back_starts("zabzab", ["ab"]) == [1, 4]
# offset 0 finds 2 before offset 1 finds 1: the result must still be ascending
assert back_to_back_starts("baaaaa", ["aa", "aa"]) == [1, 2]


def brute(s, words):
    w, m = len(words[0]), len(words)
    target = sorted(words)
    return [i for i in range(len(s) - w * m + 1)
            if sorted(s[i + j * w:i + j * w + w] for j in range(m)) == target]


rng = random.Random(316)
for _ in range(400):
    w = rng.randint(1, 3)
    words = ["".join(rng.choice("ab") for _ in range(w)) for _ in range(rng.randint(1, 3))]
    s = "".join(rng.choice("ab") for _ in range(rng.randint(1, 14)))
    assert back_to_back_starts(s, words) == brute(s, words), (s, words)
