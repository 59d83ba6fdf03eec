def ticket_time(tickets, k):
    need = tickets[k]
    return sum(min(t, need if i <= k else need - 1) for i, t in enumerate(tickets))


# --- tests ---
import random
from collections import deque

assert ticket_time([3, 1, 4, 2], 2) == 10
assert ticket_time([3, 5, 1], 0) == 6
assert ticket_time([4, 2, 2], 0) == 8
assert ticket_time([1], 0) == 1
assert ticket_time([5, 5, 5], 2) == 15                  # the last person finishes last
assert ticket_time([2, 3], 0) == 3                      # person 1 gets only one turn before 0 is done


def simulate(tickets, k):
    line = deque(enumerate(tickets))
    clock = 0
    while True:
        i, t = line.popleft()
        clock += 1
        if t == 1:
            if i == k:
                return clock
        else:
            line.append((i, t - 1))


rng = random.Random(823)
for _ in range(300):
    tickets = [rng.randint(1, 6) for _ in range(rng.randint(1, 7))]
    k = rng.randrange(len(tickets))
    assert ticket_time(tickets, k) == simulate(tickets, k), (tickets, k)
