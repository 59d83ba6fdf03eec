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
import random

assert rooms_needed([[9, 14], [2, 11], [13, 18], [4, 6], [10, 12]]) == 3
assert rooms_needed([[6, 8], [3, 6], [8, 9]]) == 1
for meetings, rooms in [
    ([], 0),
    ([[4, 5]], 1),
    ([[1, 10], [2, 10], [3, 10]], 3),    # all still running at time 3
    ([[1, 4], [1, 4], [4, 7], [4, 7]], 2),  # equal starts, two back-to-back pairs
]:
    assert rooms_needed(meetings) == rooms, meetings


def most_at_once(meetings):
    # the answer is the largest number of meetings running at one time point
    times = {t for m in meetings for t in m}
    return max((sum(s <= t < e for s, e in meetings) for t in times), default=0)


rng = random.Random(88)
for _ in range(300):
    meetings = []
    for _ in range(rng.randint(0, 8)):
        s = rng.randint(0, 12)
        meetings.append([s, s + rng.randint(1, 5)])
    assert rooms_needed(meetings) == most_at_once(meetings), meetings
