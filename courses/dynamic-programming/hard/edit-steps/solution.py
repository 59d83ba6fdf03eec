def edit_steps(a, b):
    prev = list(range(len(b) + 1))
    for i, ca in enumerate(a, 1):
        cur = [i] + [0] * len(b)
        for j, cb in enumerate(b, 1):
            if ca == cb:
                cur[j] = prev[j - 1]
            else:
                cur[j] = 1 + min(prev[j - 1], prev[j], cur[j - 1])
        prev = cur
    return prev[-1]


# --- tests ---
assert edit_steps("horse", "ros") == 3
assert edit_steps("intention", "execution") == 5
assert edit_steps("abc", "") == 3
assert edit_steps("", "") == 0
assert edit_steps("same", "same") == 0
assert edit_steps("ab", "ba") == 2
