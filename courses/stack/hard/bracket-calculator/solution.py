def calculate(s):
    stack = []
    result, sign, i = 0, 1, 0
    while i < len(s):
        ch = s[i]
        if ch.isdigit():
            j = i
            while j < len(s) and s[j].isdigit():
                j += 1
            result += sign * int(s[i:j])
            i = j
            continue
        if ch == "+":
            sign = 1
        elif ch == "-":
            sign = -1
        elif ch == "(":
            stack.append((result, sign))
            result, sign = 0, 1
        elif ch == ")":
            outer, s_sign = stack.pop()
            result = outer + s_sign * result
        i += 1
    return result


# --- tests ---
assert calculate("1 + 1") == 2
assert calculate("(1+(4+5+2)-3)+(6+8)") == 23
assert calculate("-(2 - (3 + 4))") == 5
assert calculate("42") == 42
assert calculate("10 - 2 - 3") == 5
assert calculate("- 3 + (-(4))") == -7
