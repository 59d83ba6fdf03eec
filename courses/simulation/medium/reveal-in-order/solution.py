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
def reveal(deck):
    d, out = deque(deck), []
    while d:
        out.append(d.popleft())
        if d:
            d.append(d.popleft())
    return out


assert reveal_order([17, 13, 11, 2, 3, 5, 7]) == [2, 13, 3, 11, 5, 17, 7]
assert reveal_order([5]) == [5]
assert reveal(reveal_order([10, 4, 8, 1, 9, 3])) == [1, 3, 4, 8, 9, 10]
