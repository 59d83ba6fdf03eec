from itertools import accumulate


def within_capacity(trips, capacity):
    if not trips:
        return True
    delta = [0] * (max(end for _, _, end in trips) + 1)
    for p, start, end in trips:
        delta[start] += p
        delta[end] -= p
    return max(accumulate(delta)) <= capacity


# --- tests ---
assert within_capacity([(2, 1, 5), (3, 3, 7)], 4) is False
assert within_capacity([(2, 1, 5), (3, 5, 7)], 3) is True
assert within_capacity([], 0) is True
assert within_capacity([(5, 0, 1)], 5) is True
assert within_capacity([(1, 0, 9), (1, 2, 3), (1, 2, 4)], 2) is False
