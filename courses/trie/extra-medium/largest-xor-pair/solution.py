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
import random

assert largest_xor([9, 14, 3, 22, 6]) == 31
assert largest_xor([12, 12]) == 0
assert largest_xor([5]) == 0
assert largest_xor([1, 2, 4]) == 6
assert largest_xor([22, 25, 3]) == 26                 # a low-bit-first walk would stop at 21
assert largest_xor([2 ** 31 - 1, 0]) == 2 ** 31 - 1

rng = random.Random(701)
for _ in range(300):
    nums = [rng.randrange(rng.choice((8, 64, 2 ** 31))) for _ in range(rng.randint(1, 9))]
    assert largest_xor(nums) == max(a ^ b for a in nums for b in nums), nums
