import heapq


def most_tasks(tasks):
    taken = []                       # max-heap of the hours of the tasks kept so far
    clock = 0
    for hours, deadline in sorted(tasks, key=lambda t: t[1]):
        heapq.heappush(taken, -hours)
        clock += hours
        if clock > deadline:
            clock += heapq.heappop(taken)   # drop the longest task kept so far
    return len(taken)


# --- tests ---
import itertools
import random

assert most_tasks([(3, 4), (2, 5), (4, 9), (5, 10), (1, 3)]) == 3
assert most_tasks([(6, 5)]) == 0
assert most_tasks([(4, 4), (2, 5), (2, 6), (1, 6)]) == 3
assert most_tasks([]) == 0
assert most_tasks([(2, 2), (1, 3)]) == 2          # shortest first would keep only one
assert most_tasks([(5, 5), (5, 5), (5, 5)]) == 1


def tasks_by_trial(tasks):
    # Any feasible set, done in some order, is found by some order of all tasks
    # that does each task only if it still finishes by its deadline.
    best = 0
    for order in itertools.permutations(tasks):
        clock = done = 0
        for hours, deadline in order:
            if clock + hours <= deadline:
                clock += hours
                done += 1
        best = max(best, done)
    return best


rng = random.Random(13)
for _ in range(200):
    tasks = [(rng.randint(1, 6), rng.randint(1, 14)) for _ in range(rng.randint(0, 6))]
    assert most_tasks(tasks) == tasks_by_trial(tasks), tasks
