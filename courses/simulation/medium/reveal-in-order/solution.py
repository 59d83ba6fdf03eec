from collections import deque


def reveal_order(cards):
    n = len(cards)
    positions = deque(range(n))
    deck = [0] * n
    for card in sorted(cards):
        deck[positions.popleft()] = card
        if positions:
            positions.append(positions.popleft())
    return deck


# --- tests ---
import random
from itertools import permutations


def reveal(deck):
    d, out = deque(deck), []
    while d:
        out.append(d.popleft())
        if d:
            d.append(d.popleft())
    return out


assert reveal_order([9, 4, 12, 1, 6]) == [1, 12, 4, 9, 6]
assert reveal_order([20, 10, 30]) == [10, 30, 20]
assert reveal_order([8, 3]) == [3, 8]
assert reveal_order([5]) == [5]

rng = random.Random(878)
for _ in range(200):
    cards = rng.sample(range(1, 50), rng.randint(1, 6))
    deck = reveal_order(cards)
    assert reveal(deck) == sorted(cards), cards
    # the order is unique: it is the only permutation that deals in sorted order
    assert [list(p) for p in permutations(cards) if reveal(p) == sorted(cards)] == [deck]
