from collections import deque


def coldest_recent(temps, k):
    window = deque()
    out = []
    for i, t in enumerate(temps):
        while window and temps[window[-1]] >= t:
            window.pop()
        window.append(i)
        if window[0] <= i - k:
            window.popleft()
        out.append(temps[window[0]])
    return out


# --- tests ---
assert coldest_recent([5, 3, 4, 6, 2, 7], 3) == [5, 3, 3, 3, 2, 2]
assert coldest_recent([4], 1) == [4]
assert coldest_recent([1, 2, 3, 4], 1) == [1, 2, 3, 4]
assert coldest_recent([1, 2, 3, 4], 2) == [1, 1, 2, 3]
assert coldest_recent([3, 3, 3], 2) == [3, 3, 3]
