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
assert largest_factor_group([4, 6, 15, 35]) == 4
assert largest_factor_group([20, 50, 9, 63]) == 2
assert largest_factor_group([2, 3, 6, 7, 4, 12, 21, 39]) == 8
assert largest_factor_group([1]) == 1
assert largest_factor_group([1, 2, 3]) == 1
