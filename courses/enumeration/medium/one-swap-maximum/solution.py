def one_swap_max(num):
    digits = list(str(num))
    best = num
    for i in range(len(digits)):
        for j in range(i + 1, len(digits)):
            digits[i], digits[j] = digits[j], digits[i]
            best = max(best, int("".join(digits)))
            digits[i], digits[j] = digits[j], digits[i]
    return best


# --- tests ---
assert one_swap_max(2736) == 7236
assert one_swap_max(9973) == 9973
assert one_swap_max(0) == 0
assert one_swap_max(1993) == 9913
assert one_swap_max(98368) == 98863
