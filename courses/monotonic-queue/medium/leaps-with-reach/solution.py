from collections import deque


def leaps_with_reach(nums, k):
    best = [0] * len(nums)
    best[0] = nums[0]
    window = deque([0])
    for i in range(1, len(nums)):
        if window[0] < i - k:
            window.popleft()
        best[i] = nums[i] + best[window[0]]
        while window and best[window[-1]] <= best[i]:
            window.pop()
        window.append(i)
    return best[-1]


# --- tests ---
assert leaps_with_reach([1, -1, -2, 4, -7, 3], 2) == 7
assert leaps_with_reach([10, -5, -2, 4, 0, 3], 3) == 17
assert leaps_with_reach([5], 1) == 5
assert leaps_with_reach([1, -5, -20, 4, -1, 3, -6, -3], 2) == 0
assert leaps_with_reach([-1, -2, -3], 1) == -6
