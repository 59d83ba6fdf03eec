import heapq


def rooms_needed(meetings):
    ends = []
    most = 0
    for start, end in sorted(meetings):
        if ends and ends[0] <= start:
            heapq.heappop(ends)
        heapq.heappush(ends, end)
        most = max(most, len(ends))
    return most


# --- tests ---
assert rooms_needed([[0, 30], [5, 10], [15, 20]]) == 2
assert rooms_needed([[7, 10], [2, 4]]) == 1
assert rooms_needed([]) == 0
assert rooms_needed([[1, 5], [5, 9], [9, 12]]) == 1
assert rooms_needed([[1, 10], [2, 10], [3, 10]]) == 3
