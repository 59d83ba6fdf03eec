from collections import defaultdict


def use_every_ticket(tickets):
    out = defaultdict(list)
    for a, b in sorted(tickets, reverse=True):
        out[a].append(b)
    stack, route = ["HOM"], []
    while stack:
        if out[stack[-1]]:
            stack.append(out[stack[-1]].pop())
        else:
            route.append(stack.pop())
    return route[::-1]


# --- tests ---
import random

assert use_every_ticket([["HOM", "AMS"], ["HOM", "BRU"], ["BRU", "LIS"], ["LIS", "HOM"]]) == [
    "HOM", "BRU", "LIS", "HOM", "AMS"]
assert use_every_ticket([["HOM", "KEF"], ["KEF", "HOM"], ["HOM", "DUB"], ["DUB", "KEF"], ["KEF", "DUB"]]) == ["HOM", "DUB", "KEF", "HOM", "KEF", "DUB"]
assert use_every_ticket([["HOM", "VNO"], ["VNO", "HOM"], ["HOM", "VNO"]]) == ["HOM", "VNO", "HOM", "VNO"]
for tickets, route in [
    ([["HOM", "AAA"]], ["HOM", "AAA"]),
    ([["HOM", "ZZZ"], ["HOM", "BBB"], ["BBB", "HOM"]], ["HOM", "BBB", "HOM", "ZZZ"]),
    ([["HOM", "BBB"], ["HOM", "ZZZ"], ["ZZZ", "HOM"]], ["HOM", "ZZZ", "HOM", "BBB"]),  # smallest first is a dead end
    ([["HOM", "CCC"], ["CCC", "HOM"], ["HOM", "CCC"], ["CCC", "HOM"]], ["HOM", "CCC", "HOM", "CCC", "HOM"]),
]:
    assert use_every_ticket(tickets) == route, tickets


def smallest_by_search(tickets):
    # every itinerary from HOM that uses each ticket once; keep the smallest
    best = None

    def fly(route, left):
        nonlocal best
        if not left:
            if best is None or route < best:
                best = list(route)
            return
        for i, (a, b) in enumerate(left):
            if a == route[-1]:
                fly(route + [b], left[:i] + left[i + 1:])

    fly(["HOM"], tickets)
    return best


rng = random.Random(332)
airports = ["HOM", "ARN", "BOD", "KRK", "LIS"]
for _ in range(200):
    walk = ["HOM"]
    for _ in range(rng.randint(1, 6)):            # a random trip guarantees an itinerary exists
        walk.append(rng.choice([a for a in airports if a != walk[-1]]))
    tickets = [[a, b] for a, b in zip(walk, walk[1:])]
    rng.shuffle(tickets)
    assert use_every_ticket(tickets) == smallest_by_search(tickets), tickets
