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
import random


def shortcut(tasks, n):
    counts = Counter(tasks)
    f = max(counts.values())
    k = sum(1 for c in counts.values() if c == f)
    return max(len(tasks), (f - 1) * (n + 1) + k)


def fewest_slots_search(tasks, n):
    # Breadth-first over schedules, one slot per level: in each slot run any letter that has
    # copies left and is not cooling down, or stay idle. State per letter: (copies left, slots
    # it must still wait), sorted, since letters with equal state are interchangeable.
    start = tuple(sorted((c, 0) for c in Counter(tasks).values()))
    level, seen, slots = {start}, {start}, 0
    while True:
        if any(all(left == 0 for left, _ in state) for state in level):
            return slots
        nxt = set()
        for state in level:
            cooled = [(left, max(0, wait - 1)) for left, wait in state]
            options = [cooled]  # idle slot
            for i, (left, wait) in enumerate(state):
                if left and not wait:
                    run = list(cooled)
                    run[i] = (left - 1, n)
                    options.append(run)
            for option in options:
                key = tuple(sorted(option))
                if key not in seen:
                    seen.add(key)
                    nxt.add(key)
        level, slots = nxt, slots + 1


assert fewest_slots(["K", "K", "K", "M", "M", "M", "T"], 3) == 10
assert fewest_slots(["D", "E", "F", "D", "G", "E", "H", "D"], 1) == 8
for tasks, n, slots in [
    (["A", "A", "A"], 0, 3),           # no cooldown: no idle slot
    (["A", "A", "A", "B"], 3, 9),      # A B idle idle A idle idle idle A
    (["A"], 50, 1),                    # a single task never waits
    (["Q", "Q", "R", "R", "S", "S"], 2, 6),  # three letters fill every frame
]:
    assert fewest_slots(tasks, n) == slots, (tasks, n)

rng = random.Random(12)
for _ in range(250):
    ts = [rng.choice("ABCD") for _ in range(rng.randint(1, 8))]
    gap = rng.randint(0, 3)
    expected = fewest_slots_search(ts, gap)
    assert fewest_slots(ts, gap) == expected, (ts, gap)
    assert shortcut(ts, gap) == expected, (ts, gap)
