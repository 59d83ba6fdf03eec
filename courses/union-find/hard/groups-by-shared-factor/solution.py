from collections import Counter


def largest_factor_group(nums):
    top = max(nums)
    spf = list(range(top + 1))
    for p in range(2, int(top ** 0.5) + 1):
        if spf[p] == p:
            for q in range(p * p, top + 1, p):
                if spf[q] == q:
                    spf[q] = p
    parent = list(range(top + 1))
    rank = [0] * (top + 1)

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    def union(a, b):
        a, b = find(a), find(b)
        if a == b:
            return
        if rank[a] < rank[b]:
            a, b = b, a
        parent[b] = a
        if rank[a] == rank[b]:
            rank[a] += 1

    for v in nums:
        x = v
        while x > 1:
            p = spf[x]
            union(v, p)
            while x % p == 0:
                x //= p
    return max(Counter(find(v) for v in nums).values())


# --- tests ---
import random
from math import gcd

assert largest_factor_group([10, 21, 14, 9, 11]) == 4
assert largest_factor_group([25, 49, 35, 13, 26]) == 3
for nums, size in [
    ([1], 1),
    ([1, 2, 3], 1),               # 1 has no prime factor; 2 and 3 share none
    ([2, 4, 8, 16], 4),
    ([6, 35, 143], 1),            # 2·3, 5·7, 11·13: no prime in common
    ([6, 35, 143, 30030], 4),     # 2·3·5·7·11·13 joins them all
]:
    assert largest_factor_group(nums) == size, nums


def largest_by_gcd(nums):
    n, seen, best = len(nums), set(), 0
    for s in range(n):
        if s in seen:
            continue
        seen.add(s)
        stack, size = [s], 0
        while stack:
            u = stack.pop()
            size += 1
            for v in range(n):
                if v not in seen and gcd(nums[u], nums[v]) > 1:
                    seen.add(v)
                    stack.append(v)
        best = max(best, size)
    return best


rng = random.Random(952)
for _ in range(300):
    nums = rng.sample(range(1, 60), rng.randint(1, 8))
    assert largest_factor_group(nums) == largest_by_gcd(nums), nums
