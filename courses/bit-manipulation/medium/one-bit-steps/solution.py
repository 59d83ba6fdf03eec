def one_bit_steps(n):
    return [i ^ (i >> 1) for i in range(1 << n)]


# --- tests ---
def reflected(n):
    # The definition from the statement, built literally.
    seq = [0, 1]
    for bit in range(1, n):
        seq = seq + [x | (1 << bit) for x in reversed(seq)]
    return seq


assert one_bit_steps(3) == [0, 1, 3, 2, 6, 7, 5, 4]
assert one_bit_steps(4) == [0, 1, 3, 2, 6, 7, 5, 4, 12, 13, 15, 14, 10, 11, 9, 8]
assert one_bit_steps(1) == [0, 1]
for n in range(1, 19):
    assert one_bit_steps(n) == reflected(n), n
seq = one_bit_steps(10)
assert sorted(seq) == list(range(1024))
assert all(bin(a ^ b).count("1") == 1 for a, b in zip(seq, seq[1:] + seq[:1]))
