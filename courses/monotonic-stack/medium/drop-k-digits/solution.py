def drop_digits(num, k):
    stack = []
    for d in num:
        while k and stack and stack[-1] > d:
            stack.pop()
            k -= 1
        stack.append(d)
    if k:
        stack = stack[:-k]
    return "".join(stack).lstrip("0") or "0"


# --- tests ---
assert drop_digits("1432219", 3) == "1219"
assert drop_digits("10200", 1) == "200"
assert drop_digits("10", 2) == "0"
assert drop_digits("12345", 2) == "123"
assert drop_digits("9", 1) == "0"
