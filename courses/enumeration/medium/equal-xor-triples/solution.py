def equal_xor_triples(nums):
    p = [0]
    for x in nums:
        p.append(p[-1] ^ x)
    n = len(nums)
    return sum(k - i for i in range(n) for k in range(i + 1, n) if p[i] == p[k + 1])


# --- tests ---
from functools import reduce


def brute(nums):
    n, x = len(nums), lambda a, b: reduce(lambda u, v: u ^ v, nums[a:b], 0)
    return sum(1 for i in range(n) for j in range(i + 1, n) for k in range(j, n) if x(i, j) == x(j, k + 1))


assert equal_xor_triples([4, 1, 5, 2, 2]) == 7
assert equal_xor_triples([3, 3, 3, 3, 3]) == 10
assert equal_xor_triples([5]) == 0
assert equal_xor_triples([7, 7]) == 1
assert equal_xor_triples([3, 9, 5, 12, 6, 3, 3]) == brute([3, 9, 5, 12, 6, 3, 3])
