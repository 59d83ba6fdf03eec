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
import random

assert next_greater_around([4, 9, 3, 7]) == [9, -1, 7, 9]
assert next_greater_around([2, 2, 1]) == [-1, -1, 2]
assert next_greater_around([7]) == [-1]
assert next_greater_around([3, 3, 3]) == [-1, -1, -1]
assert next_greater_around([5, 4, 3, 2, 1]) == [-1, 5, 5, 5, 5]


def brute(nums):
    n = len(nums)
    return [next((nums[(i + d) % n] for d in range(1, n) if nums[(i + d) % n] > nums[i]), -1)
            for i in range(n)]


rng = random.Random(1430)
for _ in range(300):
    nums = [rng.randint(-3, 3) for _ in range(rng.randint(1, 10))]
    assert next_greater_around(nums) == brute(nums), nums
