from collections import Counter


def smallest_window(s, t):
    need = Counter(t)
    missing = len(t)
    left = 0
    best = (float("inf"), 0, 0)
    for right, ch in enumerate(s):
        if need[ch] > 0:
            missing -= 1
        need[ch] -= 1
        while missing == 0:
            if right - left + 1 < best[0]:
                best = (right - left + 1, left, right + 1)
            need[s[left]] += 1
            if need[s[left]] > 0:
                missing += 1
            left += 1
    return s[best[1]:best[2]] if best[0] != float("inf") else ""


# --- tests ---
import random

assert smallest_window("pelicanplane", "lap") == "pla"
assert smallest_window("bananaboat", "aab") == "bana"
assert smallest_window("banjo", "bob") == ""
assert smallest_window("q", "q") == "q"
assert smallest_window("Zz", "z") == "z"            # case matters
assert smallest_window("abc", "D") == ""
assert smallest_window("xyz", "zyx") == "xyz"       # the whole string


def brute(s, t):
    need = Counter(t)
    best = ""
    for i in range(len(s)):
        for j in range(i + 1, len(s) + 1):
            have = Counter(s[i:j])
            if all(have[ch] >= c for ch, c in need.items()):
                if not best or j - i < len(best):
                    best = s[i:j]
                break
    return best


rng = random.Random(338)
for _ in range(400):
    s = "".join(rng.choice("abcA") for _ in range(rng.randint(1, 12)))
    t = "".join(rng.choice("abcA") for _ in range(rng.randint(1, 4)))
    assert smallest_window(s, t) == brute(s, t), (s, t)
