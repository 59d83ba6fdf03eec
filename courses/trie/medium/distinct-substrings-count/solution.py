def distinct_substrings(s):
    root = {}
    count = 0
    for i in range(len(s)):
        node = root
        for ch in s[i:]:
            if ch not in node:
                node[ch] = {}
                count += 1
            node = node[ch]
    return count


# --- tests ---
assert distinct_substrings("aabbaba") == 21
assert distinct_substrings("abcdefg") == 28
assert distinct_substrings("a") == 1
assert distinct_substrings("aaaa") == 4
assert distinct_substrings("abab") == len({"abab"[i:j] for i in range(4) for j in range(i + 1, 5)})
