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
assert latest_clock([1, 2, 3, 4]) == "23:41"
assert latest_clock([5, 5, 5, 5]) == ""
assert latest_clock([0, 0, 0, 0]) == "00:00"
assert latest_clock([0, 2, 6, 6]) == "06:26"
assert latest_clock([2, 3, 5, 9]) == "23:59"
