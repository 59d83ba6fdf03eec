def can_attend_all(meetings):
    ordered = sorted(meetings)
    for prev, cur in zip(ordered, ordered[1:]):
        if cur[0] < prev[1]:
            return False
    return True


# --- tests ---
assert can_attend_all([[0, 30], [5, 10], [15, 20]]) is False
assert can_attend_all([[7, 10], [2, 4], [4, 7]]) is True
assert can_attend_all([]) is True
assert can_attend_all([[1, 2]]) is True
assert can_attend_all([[1, 5], [1, 5]]) is False
