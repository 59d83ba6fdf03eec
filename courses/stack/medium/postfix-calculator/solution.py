def eval_postfix(tokens):
    stack = []
    for tok in tokens:
        if tok in ("+", "-", "*", "/"):
            b = stack.pop()
            a = stack.pop()
            if tok == "+":
                stack.append(a + b)
            elif tok == "-":
                stack.append(a - b)
            elif tok == "*":
                stack.append(a * b)
            else:
                q = abs(a) // abs(b)
                stack.append(q if (a >= 0) == (b >= 0) else -q)
        else:
            stack.append(int(tok))
    return stack[0]


# --- tests ---
assert eval_postfix(["2", "1", "+", "3", "*"]) == 9
assert eval_postfix(["4", "13", "5", "/", "+"]) == 6
assert eval_postfix(["-7", "2", "/"]) == -3
assert eval_postfix(["42"]) == 42
assert eval_postfix(["3", "5", "-"]) == -2
