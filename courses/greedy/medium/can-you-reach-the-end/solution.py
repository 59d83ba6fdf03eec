def can_reach_end(nums):
    reach = 0
    for i, step in enumerate(nums):
        if i > reach:
            return False
        reach = max(reach, i + step)
    return True


# --- tests ---
assert can_reach_end([2, 3, 1, 1, 4]) is True
assert can_reach_end([3, 2, 1, 0, 4]) is False
assert can_reach_end([0]) is True
assert can_reach_end([2, 5, 0, 0]) is True
assert can_reach_end([0, 1]) is False
