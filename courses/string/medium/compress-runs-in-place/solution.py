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
import itertools
import random

cases = [
    (list("xxxyzz"), list("x3yz2")),
    (["p", "p"] + ["#"] * 23 + ["p"], list("p2#23p")),
    (list("mnm"), list("mnm")),
    (["q"] * 11 + ["r"], list("q11r")),
    (["m"], ["m"]),
    (list("abc"), list("abc")),
    (list("a" * 100), list("a100")),
]
for chars, front in cases:
    work = list(chars)
    k = compress_runs(work)
    assert k == len(front) and work[:k] == front, chars


# Cross-check with itertools.groupby on a copy.
def brute(chars):
    out = []
    for ch, run in itertools.groupby(chars):
        n = len(list(run))
        out += [ch] + (list(str(n)) if n > 1 else [])
    return out


rng = random.Random(443)
for _ in range(300):
    chars = [rng.choice("ab1") for _ in range(rng.randint(1, 30))]
    work = list(chars)
    k = compress_runs(work)
    assert work[:k] == brute(chars), chars

# The writer never passes the reader, even when every run is a single character.
alternating = list("ab" * 1500)
assert compress_runs(alternating) == 3000 and alternating == list("ab" * 1500)
