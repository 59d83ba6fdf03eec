def can_attend_all(meetings):
    ordered = sorted(meetings)
    for prev, cur in zip(ordered, ordered[1:]):
        if cur[0] < prev[1]:
            return False
    return True


# --- tests ---
assert can_attend_all([[9, 12], [1, 4], [3, 6]]) is False
assert can_attend_all([[5, 8], [0, 2], [2, 5]]) is True
assert can_attend_all([]) is True
assert can_attend_all([[1, 2]]) is True
assert can_attend_all([[1, 5], [1, 5]]) is False
assert can_attend_all([[0, 100], [40, 41]]) is False     # one meeting inside another
