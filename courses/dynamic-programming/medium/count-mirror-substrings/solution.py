def count_mirror_substrings(s):
    n = len(s)
    count = 0
    below = [False] * n                  # below[j]: s[i+1..j] is a palindrome
    for i in range(n - 1, -1, -1):
        row = [False] * n
        for j in range(i, n):
            if s[i] == s[j] and (j - i < 2 or below[j - 1]):
                row[j] = True
                count += 1
        below = row
    return count


# --- tests ---
import random

assert count_mirror_substrings("tattoo") == 9
assert count_mirror_substrings("noon") == 6
assert count_mirror_substrings("k") == 1
assert count_mirror_substrings("kite") == 4
assert count_mirror_substrings("bbbb") == 10        # every substring of one letter repeated


def brute(s):
    return sum(1 for i in range(len(s)) for j in range(i + 1, len(s) + 1) if s[i:j] == s[i:j][::-1])


rng = random.Random(153)
for _ in range(300):
    s = "".join(rng.choice("ab" if rng.random() < 0.5 else "abc") for _ in range(rng.randint(1, 14)))
    assert count_mirror_substrings(s) == brute(s), s
