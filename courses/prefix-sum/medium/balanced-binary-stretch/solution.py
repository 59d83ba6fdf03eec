def longest_balanced(bits):
    first = {0: -1}
    total = best = 0
    for i, b in enumerate(bits):
        total += 1 if b else -1
        if total in first:
            best = max(best, i - first[total])
        else:
            first[total] = i
    return best


# --- tests ---
assert longest_balanced([0, 1, 0]) == 2
assert longest_balanced([0, 0, 1, 0, 1, 1, 0]) == 6
assert longest_balanced([]) == 0
assert longest_balanced([1, 1, 1]) == 0
assert longest_balanced([1, 0, 1, 0]) == 4
