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
import random
from fractions import Fraction

assert eval_postfix(["8", "3", "4", "*", "-", "2", "+"]) == -2
assert eval_postfix(["7", "-17", "5", "/", "*"]) == -21
for tokens, value in [
    (["42"], 42),
    (["-7", "2", "/"], -3),         # truncation, not floor
    (["7", "-2", "/"], -3),
    (["-8", "-3", "/"], 2),
    (["3", "5", "-"], -2),          # operand order
    (["1", "4", "/"], 0),
]:
    assert eval_postfix(tokens) == value, tokens


def random_tree(rng, depth):
    # returns (postfix tokens, value), the value computed from the tree itself
    if depth == 0 or rng.random() < 0.3:
        v = rng.randint(-9, 9)
        return [str(v)], v
    left, a = random_tree(rng, depth - 1)
    right, b = random_tree(rng, depth - 1)
    op = rng.choice("+-*/")
    if op == "/" and b == 0:
        op = "+"
    if op == "+":
        v = a + b
    elif op == "-":
        v = a - b
    elif op == "*":
        v = a * b
    else:
        v = int(Fraction(a, b))  # int() of a fraction truncates toward zero
    return left + right + [op], v


rng = random.Random(150)
for _ in range(400):
    tokens, value = random_tree(rng, 4)
    assert eval_postfix(tokens) == value, tokens
