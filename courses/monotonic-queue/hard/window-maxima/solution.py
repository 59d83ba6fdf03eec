from collections import deque


def window_maxima(nums, k):
    q = deque()
    out = []
    for i, x in enumerate(nums):
        while q and nums[q[-1]] <= x:
            q.pop()
        q.append(i)
        if q[0] == i - k:
            q.popleft()
        if i >= k - 1:
            out.append(nums[q[0]])
    return out


# --- tests ---
assert window_maxima([1, 3, -1, -3, 5, 3, 6, 7], 3) == [3, 3, 5, 5, 6, 7]
assert window_maxima([9, 8, 7], 1) == [9, 8, 7]
assert window_maxima([4, 2], 2) == [4]
assert window_maxima([2, 2, 2, 2], 2) == [2, 2, 2]
assert window_maxima([5, 4, 3, 2, 1], 3) == [5, 4, 3]
