from collections import deque


def window_spreads(nums, k):
    high, low = deque(), deque()
    out = []
    for i, v in enumerate(nums):
        while high and nums[high[-1]] <= v:
            high.pop()
        while low and nums[low[-1]] >= v:
            low.pop()
        high.append(i)
        low.append(i)
        if high[0] <= i - k:
            high.popleft()
        if low[0] <= i - k:
            low.popleft()
        if i >= k - 1:
            out.append(nums[high[0]] - nums[low[0]])
    return out


# --- tests ---
assert window_spreads([4, 2, 12, 3, 8], 3) == [10, 10, 9]
assert window_spreads([7], 1) == [0]
assert window_spreads([5, 5, 5, 5], 2) == [0, 0, 0]
assert window_spreads([1, 3, 2, 9, 0], 5) == [9]
