def largest_rectangle(heights):
    stack = []
    best = 0
    for i, h in enumerate(list(heights) + [0]):
        while stack and heights[stack[-1]] > h:
            j = stack.pop()
            left = stack[-1] if stack else -1
            best = max(best, heights[j] * (i - left - 1))
        stack.append(i)
    return best


# --- tests ---
assert largest_rectangle([2, 1, 5, 6, 2, 3]) == 10
assert largest_rectangle([2, 4]) == 4
assert largest_rectangle([]) == 0
assert largest_rectangle([1, 2, 3]) == 4
assert largest_rectangle([3, 3, 3]) == 9
assert largest_rectangle([0]) == 0
