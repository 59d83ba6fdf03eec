def people_seen(heights):
    out = [0] * len(heights)
    stack = []
    for i in range(len(heights) - 1, -1, -1):
        seen = 0
        while stack and stack[-1] < heights[i]:
            stack.pop()
            seen += 1
        if stack:
            seen += 1
        out[i] = seen
        stack.append(heights[i])
    return out


# --- tests ---
assert people_seen([10, 6, 8, 5, 11, 9]) == [3, 1, 2, 1, 1, 0]
assert people_seen([5]) == [0]
assert people_seen([1, 2, 3]) == [1, 1, 0]
assert people_seen([3, 2, 1]) == [1, 1, 0]
