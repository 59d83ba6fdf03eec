def score_sheet(ops):
    scores = []
    for op in ops:
        if op == "+":
            scores.append(scores[-1] + scores[-2])
        elif op == "D":
            scores.append(2 * scores[-1])
        elif op == "C":
            scores.pop()
        else:
            scores.append(int(op))
    return sum(scores)


# --- tests ---
assert score_sheet(["5", "2", "C", "D", "+"]) == 30
assert score_sheet(["5", "-2", "4", "C", "D", "9", "+", "+"]) == 27
assert score_sheet(["1", "C"]) == 0
assert score_sheet(["7"]) == 7
