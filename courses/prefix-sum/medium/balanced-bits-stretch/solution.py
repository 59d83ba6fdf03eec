def balanced_stretch(bits):
    first = {0: -1}
    balance = 0
    best = 0
    for i, b in enumerate(bits):
        balance += 1 if b else -1
        if balance in first:
            best = max(best, i - first[balance])
        else:
            first[balance] = i
    return best


# --- tests ---
assert balanced_stretch([0, 1, 0]) == 2
assert balanced_stretch([0, 0, 1, 0, 0, 0, 1, 1]) == 6
assert balanced_stretch([1, 1, 1]) == 0
assert balanced_stretch([0, 1]) == 2
assert balanced_stretch([1, 0, 1, 0, 1, 0]) == 6
