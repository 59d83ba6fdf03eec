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
assert smallest_window("ADOBECODEBANC", "ABC") == "BANC"
assert smallest_window("aa", "aaa") == ""
assert smallest_window("a", "a") == "a"
assert smallest_window("xAAyBAz", "AAB") == "AAyB"
assert smallest_window("abcab", "ba") == "ab"
assert smallest_window("abc", "D") == ""
