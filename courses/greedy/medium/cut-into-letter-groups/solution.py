def letter_groups(s):
    last = {c: i for i, c in enumerate(s)}
    sizes = []
    start = end = 0
    for i, c in enumerate(s):
        end = max(end, last[c])
        if i == end:
            sizes.append(end - start + 1)
            start = i + 1
    return sizes


# --- tests ---
assert letter_groups("abacdcdeff") == [3, 4, 1, 2]
assert letter_groups("a") == [1]
assert letter_groups("abcabc") == [6]
assert letter_groups("abc") == [1, 1, 1]
assert letter_groups("") == []
