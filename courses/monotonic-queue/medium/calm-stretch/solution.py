from collections import deque


def calm_stretch(nums, d):
    maxq, minq = deque(), deque()
    left = 0
    best = 0
    for right, x in enumerate(nums):
        while maxq and nums[maxq[-1]] <= x:
            maxq.pop()
        maxq.append(right)
        while minq and nums[minq[-1]] >= x:
            minq.pop()
        minq.append(right)
        while nums[maxq[0]] - nums[minq[0]] > d:
            if maxq[0] == left:
                maxq.popleft()
            if minq[0] == left:
                minq.popleft()
            left += 1
        best = max(best, right - left + 1)
    return best


# --- tests ---
assert calm_stretch([8, 2, 4, 7], 4) == 2
assert calm_stretch([10, 1, 2, 4, 7, 2], 5) == 4
assert calm_stretch([5], 0) == 1
assert calm_stretch([3, 3, 3, 3], 0) == 4
assert calm_stretch([1, 100, 1, 100], 0) == 1
