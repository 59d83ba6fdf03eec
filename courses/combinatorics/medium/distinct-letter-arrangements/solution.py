from collections import Counter

MOD = 10 ** 9 + 7


def arrangements(word):
    fact = [1] * (len(word) + 1)
    for i in range(1, len(word) + 1):
        fact[i] = fact[i - 1] * i % MOD
    denominator = 1
    for c in Counter(word).values():
        denominator = denominator * fact[c] % MOD
    return fact[len(word)] * pow(denominator, MOD - 2, MOD) % MOD


# --- tests ---
import random
from itertools import permutations
from math import comb

cases = [("tot", 3), ("deed", 6), ("q", 1), ("zzzz", 1), ("banana", 60)]
for word, expected in cases:
    assert arrangements(word) == expected, word
assert arrangements("ab" * 50) == comb(100, 50) % MOD         # reduced modulo p

rng = random.Random(1)
for _ in range(100):
    word = "".join(rng.choice("abc") for _ in range(rng.randint(1, 7)))
    assert arrangements(word) == len(set(permutations(word))), word
