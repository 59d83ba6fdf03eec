def calculate(s):
    stack = []
    result, sign, i = 0, 1, 0
    expect_operand = True
    while i < len(s):
        ch = s[i]
        if ch.isdigit():
            j = i
            while j < len(s) and s[j].isdigit():
                j += 1
            result += sign * int(s[i:j])
            expect_operand = False
            i = j
            continue
        if ch == "+":
            sign = 1
            expect_operand = True
        elif ch == "-":
            sign = -sign if expect_operand else -1
            expect_operand = True
        elif ch == "(":
            stack.append((result, sign))
            result, sign = 0, 1
            expect_operand = True
        elif ch == ")":
            outer, outer_sign = stack.pop()
            result = outer + outer_sign * result
            expect_operand = False
        i += 1
    return result


# --- tests ---
import random

assert calculate("7 - (3 + 2) + 10") == 12
assert calculate("(8-(1+6)-(2-9))+ 5") == 13
assert calculate("-(5 - (2 + 9))") == 6
assert calculate("1 - -2") == 3
for s, value in [
    ("42", 42),
    ("  0 ", 0),
    ("10 - 2 - 3", 5),                 # left to right, not 10 - (2 - 3)
    ("- 3 + (-(4))", -7),
    ("1 + -2", -1),                    # unary minus after +
    ("4 - -(-3)", 1),                  # unary minus before a parenthesis that starts with one
    ("--5", 5),                        # two unary minuses
    ("2-(-(-(1)))", 1),
    ("(-(2))-(-(-(3)))", -5),
    ("999999 - (-(999999))", 1999998),
]:
    assert calculate(s) == value, s


def evaluate_by_grammar(s):
    # expr := term (("+" | "-") term)* ; term := "-" term | number | "(" expr ")"
    tokens = [c for c in s if c != " "]
    pos = 0

    def expr():
        nonlocal pos
        value = term()
        while pos < len(tokens) and tokens[pos] in "+-":
            op = tokens[pos]
            pos += 1
            value = value + term() if op == "+" else value - term()
        return value

    def term():
        nonlocal pos
        if tokens[pos] == "-":
            pos += 1
            return -term()
        if tokens[pos] == "(":
            pos += 1
            value = expr()
            pos += 1  # the matching ")"
            return value
        start = pos
        while pos < len(tokens) and tokens[pos].isdigit():
            pos += 1
        return int("".join(tokens[start:pos]))

    return expr()


def random_expression(rng, depth):
    def term(d):
        roll = rng.random()
        if roll < 0.25:
            return "-" + rng.choice(["", " "]) + term(d)
        if roll < 0.5 and d:
            return "(" + expression(d - 1) + ")"
        return str(rng.randint(0, 30))

    def expression(d):
        out = term(d)
        for _ in range(rng.randint(0, 3)):
            out += rng.choice(["+", "-", " + ", " - ", "- ", " -"]) + term(d)
        return out

    return expression(depth)


rng = random.Random(224)
for _ in range(400):
    s = random_expression(rng, 3)
    assert calculate(s) == evaluate_by_grammar(s), s
