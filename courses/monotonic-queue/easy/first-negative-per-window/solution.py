from collections import deque


def first_negatives(nums, k):
    negatives = deque()
    out = []
    for i, v in enumerate(nums):
        if v < 0:
            negatives.append(i)
        while negatives and negatives[0] <= i - k:
            negatives.popleft()
        if i >= k - 1:
            out.append(nums[negatives[0]] if negatives else 0)
    return out


# --- tests ---
assert first_negatives([12, -1, -7, 8, -15, 30, 16, 28], 3) == [-1, -1, -7, -15, -15, 0]
assert first_negatives([-5], 1) == [-5]
assert first_negatives([1, 2, 3], 2) == [0, 0]
assert first_negatives([-1, -2, -3], 3) == [-1]
