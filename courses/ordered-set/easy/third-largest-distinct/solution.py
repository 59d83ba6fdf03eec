def third_largest(nums):
    top = []
    for v in nums:
        if v in top:
            continue
        top.append(v)
        top.sort(reverse=True)
        if len(top) > 3:
            top.pop()
    return top[2] if len(top) == 3 else top[0]


# --- tests ---
assert third_largest([3, 2, 1]) == 1
assert third_largest([2, 2, 3, 1]) == 1
assert third_largest([1, 2]) == 2
assert third_largest([-2**31, 1, 2]) == -2**31
assert third_largest([5, 5, 5]) == 5
