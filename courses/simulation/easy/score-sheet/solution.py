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
assert score_sheet(["3", "-1", "+", "D", "C", "4", "+"]) == 14
assert score_sheet(["8", "D", "C", "C"]) == 0
assert score_sheet(["7"]) == 7
assert score_sheet(["-30000", "D"]) == -90000
assert score_sheet(["1", "2", "+", "C", "D"]) == 7          # after "C", "D" doubles the 2: 1 + 2 + 4
assert score_sheet(["7", "3", "C", "8", "+"]) == 30          # "+" adds 7 + 8; the removed 3 is gone
