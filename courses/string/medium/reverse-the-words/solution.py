def reverse_words(s):
    words = []
    i, n = 0, len(s)
    while i < n:
        while i < n and s[i] == " ":
            i += 1
        j = i
        while j < n and s[j] != " ":
            j += 1
        if j > i:
            words.append(s[i:j])
        i = j
    return " ".join(reversed(words))


# --- tests ---
assert reverse_words("the sky  is blue") == "blue is sky the"
assert reverse_words("  hello world  ") == "world hello"
assert reverse_words("one") == "one"
assert reverse_words("a   b") == "b a"
