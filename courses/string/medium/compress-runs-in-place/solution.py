def compress_runs(chars):
    write = read = 0
    while read < len(chars):
        start = read
        while read < len(chars) and chars[read] == chars[start]:
            read += 1
        chars[write] = chars[start]
        write += 1
        if read - start > 1:
            for digit in str(read - start):
                chars[write] = digit
                write += 1
    return write


# --- tests ---
sample = list("aabbccc")
assert compress_runs(sample) == 6 and sample[:6] == list("a2b2c3")
longer = list("a" + "b" * 12)
assert compress_runs(longer) == 4 and longer[:4] == list("ab12")
single = ["z"]
assert compress_runs(single) == 1 and single == ["z"]
assert compress_runs(list("abc")) == 3
