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
assert one_swap_max(4183) == 8143
assert one_swap_max(97430) == 97430
assert one_swap_max(8851) == 8851
assert one_swap_max(60190) == 90160
assert one_swap_max(0) == 0
assert one_swap_max(1993) == 9913
assert one_swap_max(10 ** 9) == 10 ** 9


def greedy(num):
    # The linear method: first position with a larger digit to its right, swap with its last copy.
    d = list(str(num))
    last = {c: i for i, c in enumerate(d)}
    for i, c in enumerate(d):
        for big in "987654321":
            if big <= c:
                break
            if last.get(big, -1) > i:
                j = last[big]
                d[i], d[j] = d[j], d[i]
                return int("".join(d))
    return num


for num in list(range(0, 3000)) + [98368, 1993, 109090, 999999999, 123456789]:
    assert one_swap_max(num) == greedy(num), num
