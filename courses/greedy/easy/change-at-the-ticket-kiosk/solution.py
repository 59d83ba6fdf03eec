def serve_everyone(vouchers):
    threes = sixes = 0
    for paid in vouchers:
        if paid == 3:
            threes += 1
        elif paid == 6:
            if threes == 0:
                return False
            threes -= 1
            sixes += 1
        else:                           # 12: change of 9
            if sixes and threes:
                sixes -= 1
                threes -= 1
            elif threes >= 3:
                threes -= 3
            else:
                return False
    return True


# --- tests ---
import random

assert serve_everyone([3, 6, 3, 3, 12, 6]) is True
assert serve_everyone([3, 3, 3, 3, 6, 12, 6]) is True
assert serve_everyone([6, 3]) is False
assert serve_everyone([3]) is True
assert serve_everyone([3, 3, 12]) is False
assert serve_everyone([3, 3, 3, 12]) is True
assert serve_everyone([3, 6, 12]) is False


def serve_by_search(vouchers, threes=0, sixes=0):
    if not vouchers:
        return True
    paid, rest = vouchers[0], vouchers[1:]
    if paid == 3:
        return serve_by_search(rest, threes + 1, sixes)
    if paid == 6:
        return threes > 0 and serve_by_search(rest, threes - 1, sixes + 1)
    return (threes >= 1 and sixes >= 1 and serve_by_search(rest, threes - 1, sixes - 1)) or (
        threes >= 3 and serve_by_search(rest, threes - 3, sixes))


rng = random.Random(1)
for _ in range(400):
    vouchers = [rng.choice((3, 3, 3, 6, 6, 12)) for _ in range(rng.randint(1, 10))]
    assert serve_everyone(vouchers) is serve_by_search(vouchers), vouchers
