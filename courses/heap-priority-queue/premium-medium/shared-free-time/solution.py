import heapq


def shared_free_time(schedules):
    heap = [(s[0][0], s[0][1], w, 0) for w, s in enumerate(schedules) if s]
    heapq.heapify(heap)
    free = []
    block_end = None
    while heap:
        start, end, w, i = heapq.heappop(heap)
        if block_end is not None and start > block_end:
            free.append([block_end, start])
        block_end = end if block_end is None else max(block_end, end)
        if i + 1 < len(schedules[w]):
            nxt = schedules[w][i + 1]
            heapq.heappush(heap, (nxt[0], nxt[1], w, i + 1))
    return free


# --- tests ---
import random

assert shared_free_time([[[2, 5], [13, 16]], [[4, 7], [10, 11]], [[14, 20]]]) == [[7, 10], [11, 13]]
assert shared_free_time([[[5, 8]], [[8, 11], [14, 16]]]) == [[11, 14]]
for schedules, expected in [
    ([[[0, 4]]], []),                                      # one range: no inner gap
    ([[[1, 2], [5, 6], [9, 10]]], [[2, 5], [6, 9]]),       # one worker: the gaps of the list
    ([[[10, 15]], [[11, 12], [13, 14]]], []),              # short ranges inside a long one
    ([[[3, 6]], [[3, 6]], [[7, 8]]], [[6, 7]]),            # identical ranges of two workers
    ([[[20, 30]], [[0, 5]]], [[5, 20]]),                   # workers not in time order
]:
    assert shared_free_time(schedules) == expected, schedules


def shared_free_time_by_units(schedules):
    # mark every busy unit [t, t + 1), then collect the runs of free units inside the span
    ranges = [r for s in schedules for r in s]
    first, last = min(s for s, _ in ranges), max(e for _, e in ranges)
    busy = {t for s, e in ranges for t in range(s, e)}
    free, t = [], first
    while t < last:
        if t in busy:
            t += 1
            continue
        run = t
        while t not in busy:
            t += 1
        free.append([run, t])
    return free


def random_schedule(rng):
    ranges, t = [], rng.randint(0, 4)
    for _ in range(rng.randint(1, 4)):
        start = t + rng.randint(0, 3)
        end = start + rng.randint(1, 4)
        ranges.append([start, end])
        t = end
    return ranges


rng = random.Random(759)
for _ in range(300):
    schedules = [random_schedule(rng) for _ in range(rng.randint(1, 4))]
    assert shared_free_time(schedules) == shared_free_time_by_units(schedules), schedules
