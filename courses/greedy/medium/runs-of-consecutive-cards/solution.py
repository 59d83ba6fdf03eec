def split_into_runs(hand, w):
    if len(hand) % w:
        return False
    values, counts = [], []             # distinct values in increasing order, with their counts
    for v in sorted(hand):
        if values and values[-1] == v:
            counts[-1] += 1
        else:
            values.append(v)
            counts.append(1)
    for i in range(len(values)):
        need = counts[i]                # every copy left of the smallest value starts a run
        if need == 0:
            continue
        for j in range(i, i + w):
            if j >= len(values) or values[j] != values[i] + (j - i) or counts[j] < need:
                return False
            counts[j] -= need
    return True


# --- tests ---
import random

assert split_into_runs([6, 9, 5, 10, 7, 8, 6, 7, 8], 3) is True
assert split_into_runs([4, 7, 5, 6, 5, 3, 6, 4, 8], 3) is True
assert split_into_runs([2, 3, 3, 4, 5, 5], 3) is False
assert split_into_runs([4, 9, 12, 4, 9], 2) is False
assert split_into_runs([9], 1) is True
assert split_into_runs([5, 5, 6, 6, 7, 7], 3) is True
assert split_into_runs([1, 2, 4, 5], 2) is True
assert split_into_runs([1, 3], 2) is False
assert split_into_runs([8, 8, 9, 9], 4) is False


def runs_by_search(hand, w):
    if not hand:
        return True
    for v in set(hand):
        rest = list(hand)
        try:
            for x in range(v, v + w):
                rest.remove(x)
        except ValueError:
            continue
        if runs_by_search(rest, w):
            return True
    return False


rng = random.Random(10)
for _ in range(400):
    w = rng.randint(1, 4)
    if rng.random() < 0.5:
        hand = [rng.randint(1, 6) for _ in range(w * rng.randint(1, 3))]
    else:                               # built from runs, then perhaps one card changed
        hand = []
        for _ in range(rng.randint(1, 3)):
            v = rng.randint(1, 5)
            hand += range(v, v + w)
        if rng.random() < 0.5:
            hand[rng.randrange(len(hand))] = rng.randint(1, 8)
        rng.shuffle(hand)
    if rng.random() < 0.1:
        hand.append(rng.randint(1, 6))  # a hand whose size is not a multiple of w
    assert split_into_runs(hand, w) is runs_by_search(hand, w), (hand, w)
