def one_bit_steps(n):
    return [i ^ (i >> 1) for i in range(1 << n)]


# --- tests ---
assert one_bit_steps(2) == [0, 1, 3, 2]
assert one_bit_steps(1) == [0, 1]
seq = one_bit_steps(10)
assert sorted(seq) == list(range(1024))
assert all(bin(a ^ b).count("1") == 1 for a, b in zip(seq, seq[1:] + seq[:1]))
