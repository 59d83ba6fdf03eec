def equal_xor_triples(nums):
    p = [0]
    for x in nums:
        p.append(p[-1] ^ x)
    n = len(nums)
    return sum(k - i for i in range(n) for k in range(i + 1, n) if p[i] == p[k + 1])


# --- tests ---
import random
from functools import reduce


def brute(nums):
    n, x = len(nums), lambda a, b: reduce(lambda u, v: u ^ v, nums[a:b], 0)
    return sum(1 for i in range(n) for j in range(i + 1, n) for k in range(j, n) if x(i, j) == x(j, k + 1))


assert equal_xor_triples([7, 2, 5, 7, 7]) == 9
assert equal_xor_triples([10, 0, 10]) == 2
assert equal_xor_triples([5]) == 0
assert equal_xor_triples([7, 7]) == 1
assert equal_xor_triples([0, 0, 0, 0]) == 10
assert equal_xor_triples([3, 9, 5, 12, 6, 3, 3]) == brute([3, 9, 5, 12, 6, 3, 3])

rng = random.Random(5245)
for _ in range(200):
    nums = [rng.randint(0, 7) for _ in range(rng.randint(1, 9))]
    assert equal_xor_triples(nums) == brute(nums), nums
