def ticket_time(tickets, k):
    need = tickets[k]
    return sum(min(t, need if i <= k else need - 1) for i, t in enumerate(tickets))


def _simulate(tickets, k):
    from collections import deque
    queue = deque(enumerate(tickets))
    time = 0
    while True:
        i, t = queue.popleft()
        time += 1
        if t == 1:
            if i == k:
                return time
        else:
            queue.append((i, t - 1))


# --- tests ---
assert ticket_time([2, 3, 2], 2) == 6
assert ticket_time([5, 1, 1, 1], 0) == 8
assert ticket_time([1], 0) == 1
assert all(ticket_time([3, 1, 4, 1, 5], k) == _simulate([3, 1, 4, 1, 5], k) for k in range(5))
