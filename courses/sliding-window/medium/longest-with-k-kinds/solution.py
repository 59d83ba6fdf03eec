from collections import defaultdict


def longest_k_kinds(s, k):
    counts = defaultdict(int)
    left = best = 0
    for right, ch in enumerate(s):
        counts[ch] += 1
        while len(counts) > k:
            counts[s[left]] -= 1
            if counts[s[left]] == 0:
                del counts[s[left]]
            left += 1
        best = max(best, right - left + 1)
    return best


# --- tests ---
assert longest_k_kinds("eceba", 2) == 3
assert longest_k_kinds("aa", 1) == 2
assert longest_k_kinds("", 3) == 0
assert longest_k_kinds("abc", 0) == 0
assert longest_k_kinds("abaccc", 2) == 4
