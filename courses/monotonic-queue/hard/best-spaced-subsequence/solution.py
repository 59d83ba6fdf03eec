from collections import deque


def best_spaced(nums, k):
    best = [0] * len(nums)
    window = deque()
    for i, v in enumerate(nums):
        if window and window[0] < i - k:
            window.popleft()
        best[i] = v + (max(0, best[window[0]]) if window else 0)
        while window and best[window[-1]] <= best[i]:
            window.pop()
        window.append(i)
    return max(best)


# --- tests ---
assert best_spaced([10, 2, -10, 5, 20], 2) == 37
assert best_spaced([-1, -2, -3], 1) == -1
assert best_spaced([10, -2, -10, -5, 20], 2) == 23
assert best_spaced([5], 1) == 5
assert best_spaced([1, -100, -100, 1], 3) == 2
