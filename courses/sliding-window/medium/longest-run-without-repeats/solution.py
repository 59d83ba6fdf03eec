def longest_unique_run(s):
    last = {}
    left = 0
    best = 0
    for right, ch in enumerate(s):
        if ch in last and last[ch] >= left:
            left = last[ch] + 1
        last[ch] = right
        best = max(best, right - left + 1)
    return best


# --- tests ---
assert longest_unique_run("abcabcbb") == 3
assert longest_unique_run("pwwkew") == 3
assert longest_unique_run("") == 0
assert longest_unique_run("bbbb") == 1
assert longest_unique_run("abba") == 2
assert longest_unique_run("abcdef") == 6
