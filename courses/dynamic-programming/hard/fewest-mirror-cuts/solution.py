def fewest_mirror_cuts(s):
    n = len(s)
    cuts = [-1] + [0] * n                # cuts[k]: fewest cuts for s[:k]; cuts[0] = -1
    prev = [False] * n                   # prev[i]: s[i..j-1] is a palindrome
    for j in range(n):
        cur = [False] * n
        best = j                         # j cuts always work: single letters
        for i in range(j, -1, -1):
            if s[i] == s[j] and (j - i < 2 or prev[i + 1]):
                cur[i] = True
                best = min(best, cuts[i] + 1)
        cuts[j + 1] = best
        prev = cur
    return cuts[n]


# --- tests ---
import random

assert fewest_mirror_cuts("noonabbad") == 2
assert fewest_mirror_cuts("abaab") == 1
assert fewest_mirror_cuts("z") == 0
assert fewest_mirror_cuts("level") == 0
assert fewest_mirror_cuts("wxyz") == 3
assert fewest_mirror_cuts("bbab") == 1              # front-first bb | a | b: 2; b | bab: 1


def brute(s):
    n, best = len(s), len(s) - 1
    for mask in range(1 << (n - 1)):
        pieces, start = [], 0
        for i in range(n - 1):
            if mask >> i & 1:
                pieces.append(s[start:i + 1])
                start = i + 1
        pieces.append(s[start:])
        if all(p == p[::-1] for p in pieces):
            best = min(best, len(pieces) - 1)
    return best


rng = random.Random(230)
for _ in range(300):
    s = "".join(rng.choice("ab" if rng.random() < 0.6 else "abc") for _ in range(rng.randint(1, 11)))
    assert fewest_mirror_cuts(s) == brute(s), s
