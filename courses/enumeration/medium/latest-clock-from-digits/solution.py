from itertools import permutations


def latest_clock(digits):
    best = -1
    for a, b, c, d in permutations(digits):
        hours, minutes = 10 * a + b, 10 * c + d
        if hours < 24 and minutes < 60:
            best = max(best, hours * 60 + minutes)
    if best < 0:
        return ""
    return "%02d:%02d" % divmod(best, 60)


# --- tests ---
import itertools

assert latest_clock([9, 1, 0, 3]) == "19:30"
assert latest_clock([7, 2, 8, 6]) == ""
assert latest_clock([0, 0, 0, 0]) == "00:00"
assert latest_clock([0, 2, 6, 6]) == "06:26"
assert latest_clock([2, 3, 5, 9]) == "23:59"


def brute(digits):
    # Walk the clock backwards from 23:59 and take the first time using exactly these digits.
    for t in range(24 * 60 - 1, -1, -1):
        text = "%02d%02d" % divmod(t, 60)
        if sorted(text) == sorted(map(str, digits)):
            return "%s:%s" % (text[:2], text[2:])
    return ""


for digits in itertools.product(range(10), repeat=4):
    if digits == tuple(sorted(digits)):
        assert latest_clock(list(digits)) == brute(digits), digits
