def largest_xor(nums, bits=31):
    root = {}
    for x in nums:
        node = root
        for b in range(bits - 1, -1, -1):
            node = node.setdefault((x >> b) & 1, {})
    best = 0
    for x in nums:
        node = root
        value = 0
        for b in range(bits - 1, -1, -1):
            want = 1 - ((x >> b) & 1)
            if want in node:
                value |= 1 << b
                node = node[want]
            else:
                node = node[1 - want]
        best = max(best, value)
    return best


# --- tests ---
assert largest_xor([3, 10, 5, 25, 2, 8]) == 28
assert largest_xor([0]) == 0
assert largest_xor([7, 7]) == 0
assert largest_xor([1, 2, 4]) == 6
assert largest_xor([2 ** 31 - 1, 0]) == 2 ** 31 - 1
