from collections import deque


def recent_counts(times, span=3000):
    window = deque()
    out = []
    for t in times:
        window.append(t)
        while window[0] < t - span:
            window.popleft()
        out.append(len(window))
    return out


# --- tests ---
assert recent_counts([1, 100, 3001, 3002]) == [1, 2, 3, 3]
assert recent_counts([]) == []
assert recent_counts([5]) == [1]
assert recent_counts([1, 5000, 10000]) == [1, 1, 1]
