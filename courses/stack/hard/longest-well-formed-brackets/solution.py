def longest_well_formed(s):
    stack = [-1]
    best = 0
    for i, ch in enumerate(s):
        if ch == "(":
            stack.append(i)
        else:
            stack.pop()
            if not stack:
                stack.append(i)
            else:
                best = max(best, i - stack[-1])
    return best


# --- tests ---
assert longest_well_formed("(()") == 2
assert longest_well_formed(")()())") == 4
assert longest_well_formed("") == 0
assert longest_well_formed("()(()") == 2
assert longest_well_formed("()(())") == 6
assert longest_well_formed("))((") == 0
