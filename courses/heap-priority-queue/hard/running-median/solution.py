import heapq


def running_medians(values):
    low, high = [], []
    out = []
    for v in values:
        heapq.heappush(low, -v)
        heapq.heappush(high, -heapq.heappop(low))
        if len(high) > len(low):
            heapq.heappush(low, -heapq.heappop(high))
        if len(low) > len(high):
            out.append(-low[0])
        else:
            out.append((-low[0] + high[0]) / 2)
    return out


# --- tests ---
assert running_medians([5, 15, 1, 3]) == [5, 10.0, 5, 4.0]
assert running_medians([]) == []
assert running_medians([7]) == [7]
assert running_medians([2, 2, 2]) == [2, 2.0, 2]
assert running_medians([-1, -2, -3, -4]) == [-1, -1.5, -2, -2.5]
