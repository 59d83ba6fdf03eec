def next_greater_lookup(query, nums):
    nxt = {}
    stack = []
    for v in nums:
        while stack and stack[-1] < v:
            nxt[stack.pop()] = v
        stack.append(v)
    return [nxt.get(q, -1) for q in query]


# --- tests ---
import random

assert next_greater_lookup([4, 7, 2, 1], [6, 2, 9, 4, 7, 1]) == [7, -1, 9, -1]
assert next_greater_lookup([3, 5], [5, 3, 8]) == [8, 8]
assert next_greater_lookup([5], [5]) == [-1]
assert next_greater_lookup([3, 2, 1], [3, 2, 1]) == [-1, -1, -1]
assert next_greater_lookup([3, 5], [2, 3, 4, 5]) == [4, -1]


def brute(query, nums):
    out = []
    for q in query:
        i = nums.index(q)
        out.append(next((v for v in nums[i + 1:] if v > q), -1))
    return out


rng = random.Random(1188)
for _ in range(300):
    nums = rng.sample(range(30), rng.randint(1, 10))
    query = rng.sample(nums, rng.randint(1, len(nums)))
    assert next_greater_lookup(query, nums) == brute(query, nums), (query, nums)
