def next_greater_lookup(query, nums):
    nxt = {}
    stack = []
    for v in nums:
        while stack and stack[-1] < v:
            nxt[stack.pop()] = v
        stack.append(v)
    return [nxt.get(q, -1) for q in query]


# --- tests ---
assert next_greater_lookup([4, 1, 2], [1, 3, 4, 2]) == [-1, 3, -1]
assert next_greater_lookup([2, 4], [1, 2, 3, 4]) == [3, -1]
assert next_greater_lookup([5], [5]) == [-1]
assert next_greater_lookup([3, 2, 1], [3, 2, 1]) == [-1, -1, -1]
