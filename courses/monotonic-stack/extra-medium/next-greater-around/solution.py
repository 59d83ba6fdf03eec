def next_greater_around(nums):
    n = len(nums)
    answer = [-1] * n
    stack = []
    for i in range(2 * n):
        x = nums[i % n]
        while stack and nums[stack[-1]] < x:
            answer[stack.pop()] = x
        if i < n:
            stack.append(i)
    return answer


# --- tests ---
assert next_greater_around([1, 2, 1]) == [2, -1, 2]
assert next_greater_around([5, 4, 3, 2, 1]) == [-1, 5, 5, 5, 5]
assert next_greater_around([7]) == [-1]
assert next_greater_around([3, 3, 3]) == [-1, -1, -1]
assert next_greater_around([1, 5, 3, 6, 2]) == [5, 6, 6, -1, 5]
