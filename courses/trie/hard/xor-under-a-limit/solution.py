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
assert xor_under_limit([0, 1, 2, 3, 4], [(3, 1), (1, 3), (5, 6)]) == [3, 3, 7]
assert xor_under_limit([5, 2, 4, 6, 6, 3], [(12, 4), (8, 1), (6, 3)]) == [15, -1, 5]
assert xor_under_limit([7], [(7, 7)]) == [0]
assert xor_under_limit([10], [(1, 9)]) == [-1]
