from collections import deque


def shortest_reaching(nums, k):
    prefix = [0]
    for x in nums:
        prefix.append(prefix[-1] + x)
    best = len(nums) + 1
    starts = deque()
    for j, p in enumerate(prefix):
        while starts and p - prefix[starts[0]] >= k:
            best = min(best, j - starts.popleft())
        while starts and prefix[starts[-1]] >= p:
            starts.pop()
        starts.append(j)
    return best if best <= len(nums) else -1


# --- tests ---
assert shortest_reaching([2, -1, 2], 3) == 3
assert shortest_reaching([84, -37, 32, 40, 95], 167) == 3
assert shortest_reaching([1], 1) == 1
assert shortest_reaching([1, 2], 4) == -1
assert shortest_reaching([-28, 81, -20, 28, -29], 89) == 3
