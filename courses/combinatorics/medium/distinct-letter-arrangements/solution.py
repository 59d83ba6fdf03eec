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
assert arrangements("abc") == 6
assert arrangements("aabb") == 6
assert arrangements("zzzz") == 1
assert arrangements("mississippi") == 34650
assert arrangements("ab" * 50) == __import__("math").comb(100, 50) % MOD
