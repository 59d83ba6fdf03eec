def shortest_window_with(s, t):
    best = ""
    i = 0
    while i < len(s):
        j = 0
        while i < len(s):
            if s[i] == t[j]:
                j += 1
                if j == len(t):
                    break
            i += 1
        if i == len(s):
            break
        end = i
        j = len(t) - 1
        while j >= 0:
            if s[i] == t[j]:
                j -= 1
            i -= 1
        start = i + 1
        if not best or end - start + 1 < len(best):
            best = s[start:end + 1]
        i = start + 1
    return best


# --- tests ---
assert shortest_window_with("abcdebdde", "bde") == "bcde"
assert shortest_window_with("abc", "d") == ""
assert shortest_window_with("a", "a") == "a"
assert shortest_window_with("aaa", "aa") == "aa"
assert shortest_window_with("cnhczmccqouqadqtmjjzl", "mm") == "mccqouqadqtm"
