def colliding_rocks(rocks):
    stack = []
    for r in rocks:
        alive = True
        while alive and r < 0 and stack and stack[-1] > 0:
            if stack[-1] < -r:
                stack.pop()
            elif stack[-1] == -r:
                stack.pop()
                alive = False
            else:
                alive = False
        if alive:
            stack.append(r)
    return stack


# --- tests ---
assert colliding_rocks([5, 10, -5]) == [5, 10]
assert colliding_rocks([10, 2, -5]) == [10]
assert colliding_rocks([-2, -1, 1, 2]) == [-2, -1, 1, 2]
assert colliding_rocks([8, -8]) == []
assert colliding_rocks([1, -2, -2, -2]) == [-2, -2, -2]
