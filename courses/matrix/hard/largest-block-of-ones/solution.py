def largest_block(grid):
    if not grid:
        return 0
    n = len(grid[0])
    heights = [0] * n
    best = 0
    for row in grid:
        for j in range(n):
            heights[j] = heights[j] + 1 if row[j] == "1" else 0
        stack = []
        for j, h in enumerate(heights + [0]):
            start = j
            while stack and stack[-1][1] >= h:
                start, tall = stack.pop()
                best = max(best, tall * (j - start))
            stack.append((start, h))
    return best


# --- tests ---
assert largest_block(["10100", "10111", "11111", "10010"]) == 6
assert largest_block([]) == 0
assert largest_block(["0"]) == 0
assert largest_block(["1"]) == 1
assert largest_block(["111", "111"]) == 6
