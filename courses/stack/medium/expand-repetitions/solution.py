def expand(s):
    stack = []
    current = []
    count = 0
    for ch in s:
        if ch.isdigit():
            count = count * 10 + int(ch)
        elif ch == "[":
            stack.append((current, count))
            current, count = [], 0
        elif ch == "]":
            outer, k = stack.pop()
            outer.append("".join(current) * k)
            current = outer
        else:
            current.append(ch)
    return "".join(current)


# --- tests ---
assert expand("3[a]2[bc]") == "aaabcbc"
assert expand("2[x3[y]]z") == "xyyyxyyyz"
assert expand("abc") == "abc"
assert expand("12[a]") == "a" * 12
assert expand("2[a2[b2[c]]]") == "abccbccabccbcc"
