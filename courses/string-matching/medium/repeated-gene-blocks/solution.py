def repeated_blocks(s, length=10):
    code = {"A": 0, "C": 1, "G": 2, "T": 3}
    mask = (1 << (2 * length)) - 1
    first = {}              # window code -> start of its first occurrence, in order of first occurrence
    count = {}
    h = 0
    for i, ch in enumerate(s):
        h = ((h << 2) | code[ch]) & mask
        if i >= length - 1:
            first.setdefault(h, i - length + 1)
            count[h] = count.get(h, 0) + 1
    return [s[start:start + length] for h, start in first.items() if count[h] > 1]


# --- tests ---
import random

assert repeated_blocks("GATTACAGATTACAGATT") == ["GATTACAGAT", "ATTACAGATT"]
assert repeated_blocks("ACACACACACACAC") == ["ACACACACAC", "CACACACACA"]
assert repeated_blocks("GGGTTTCCCAAA") == []
assert repeated_blocks("ACGT") == []
# The order is that of the first occurrences, not of the moment a block is seen again.
assert repeated_blocks("GTGTGTGTGTAAAAAAAAAAAGTGTGTGTGT") == ["GTGTGTGTGT", "AAAAAAAAAA"]
assert repeated_blocks("ACGT" * 5) == ["ACGTACGTAC", "CGTACGTACG", "GTACGTACGT", "TACGTACGTA"]


def brute(s):
    # Count every slice, then list the repeated ones by the position where each first appears.
    first, count = {}, {}
    for i in range(len(s) - 9):
        w = s[i:i + 10]
        first.setdefault(w, i)
        count[w] = count.get(w, 0) + 1
    return sorted((w for w in count if count[w] > 1), key=first.get)


rng = random.Random(7014)
for _ in range(300):
    s = "".join(rng.choice("AC") for _ in range(rng.randint(1, 34)))
    assert repeated_blocks(s) == brute(s), s
