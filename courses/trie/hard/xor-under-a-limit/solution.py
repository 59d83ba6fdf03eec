def xor_under_limit(nums, queries, bits=30):
    nums = sorted(nums)
    order = sorted(range(len(queries)), key=lambda i: queries[i][1])
    root = {}
    out = [-1] * len(queries)
    p = 0
    for qi in order:
        x, limit = queries[qi]
        while p < len(nums) and nums[p] <= limit:
            node = root
            for b in range(bits - 1, -1, -1):
                node = node.setdefault((nums[p] >> b) & 1, {})
            p += 1
        if not root:
            continue
        node = root
        best = 0
        for b in range(bits - 1, -1, -1):
            want = 1 - ((x >> b) & 1)
            if want in node:
                best |= 1 << b
                node = node[want]
            else:
                node = node[1 - want]
        out[qi] = best
    return out


# --- tests ---
import random

assert xor_under_limit([6, 1, 9, 4, 12], [(5, 4), (3, 0), (10, 9), (7, 100)]) == [4, -1, 14, 14]
assert xor_under_limit([7], [(7, 7)]) == [0]
assert xor_under_limit([10], [(1, 9)]) == [-1]
assert xor_under_limit([3, 3, 8], [(0, 3), (0, 8)]) == [3, 8]       # repeated values, exact limit

rng = random.Random(723)
for _ in range(300):
    nums = [rng.randrange(64) for _ in range(rng.randint(1, 8))]
    queries = [(rng.randrange(64), rng.randrange(64)) for _ in range(rng.randint(1, 6))]
    expect = [max([x ^ v for v in nums if v <= limit], default=-1) for x, limit in queries]
    assert xor_under_limit(nums, queries) == expect, (nums, queries)
