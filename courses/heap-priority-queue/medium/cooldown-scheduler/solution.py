import heapq
from collections import Counter, deque


def fewest_slots(tasks, n):
    heap = [-c for c in Counter(tasks).values()]
    heapq.heapify(heap)
    cooling = deque()
    time = 0
    while heap or cooling:
        time += 1
        if heap:
            left = -heapq.heappop(heap) - 1
            if left:
                cooling.append((time + n, left))
        if cooling and cooling[0][0] == time:
            heapq.heappush(heap, -cooling.popleft()[1])
    return time


# --- tests ---
def shortcut(tasks, n):
    counts = Counter(tasks)
    f = max(counts.values())
    k = sum(1 for c in counts.values() if c == f)
    return max(len(tasks), (f - 1) * (n + 1) + k)


assert fewest_slots(["A", "A", "A", "B", "B", "B"], 2) == 8
assert fewest_slots(["A", "C", "A", "B", "D", "B"], 1) == 6
assert fewest_slots(["A", "A", "A"], 0) == 3
assert fewest_slots(["A", "A", "A", "B"], 3) == 9
assert fewest_slots(["A"], 50) == 1
import random
random.seed(12)
for _ in range(200):
    ts = [random.choice("ABCDE") for _ in range(random.randint(1, 15))]
    gap = random.randint(0, 4)
    assert fewest_slots(ts, gap) == shortcut(ts, gap)
