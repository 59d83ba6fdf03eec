def quiet_robbery(money):
    prev2, prev1 = 0, 0
    for m in money:
        prev2, prev1 = prev1, max(prev1, prev2 + m)
    return prev1


# --- tests ---
assert quiet_robbery([2, 7, 9, 3, 1]) == 12
assert quiet_robbery([5, 1, 1, 5]) == 10
assert quiet_robbery([]) == 0
assert quiet_robbery([4]) == 4
assert quiet_robbery([0, 0, 0]) == 0
assert quiet_robbery([1, 3, 1]) == 3
