from collections import deque


def calm_stretches(nums, limit):
    high, low = deque(), deque()
    left = 0
    total = 0
    for right, v in enumerate(nums):
        while high and nums[high[-1]] <= v:
            high.pop()
        while low and nums[low[-1]] >= v:
            low.pop()
        high.append(right)
        low.append(right)
        while nums[high[0]] - nums[low[0]] > limit:
            left += 1
            if high[0] < left:
                high.popleft()
            if low[0] < left:
                low.popleft()
        total += right - left + 1
    return total


# --- tests ---
assert calm_stretches([5, 4, 2, 4], 2) == 8
assert calm_stretches([], 3) == 0
assert calm_stretches([1, 2, 3], 0) == 3
assert calm_stretches([1, 2, 3], 10) == 6
assert calm_stretches([3, 3, 3], 0) == 6
