def bit_counts(n):
    bits = [0] * (n + 1)
    for i in range(1, n + 1):
        bits[i] = bits[i >> 1] + (i & 1)
    return bits


# --- tests ---
assert bit_counts(9) == [0, 1, 1, 2, 1, 2, 2, 3, 1, 2]
assert bit_counts(5) == [0, 1, 1, 2, 1, 2]
assert bit_counts(0) == [0]
assert bit_counts(8)[8] == 1
assert bit_counts(1023)[1023] == 10
assert bit_counts(300) == [bin(i).count("1") for i in range(301)]
assert bit_counts(200000)[131071] == 17
