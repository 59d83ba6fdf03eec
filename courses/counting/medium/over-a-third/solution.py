def over_a_third(nums):
    a = b = None
    ca = cb = 0
    for x in nums:
        if x == a:
            ca += 1
        elif x == b:
            cb += 1
        elif ca == 0:
            a, ca = x, 1
        elif cb == 0:
            b, cb = x, 1
        else:
            ca -= 1
            cb -= 1
    return [c for c in (a, b) if c is not None and nums.count(c) > len(nums) // 3]


# --- tests ---
assert over_a_third([3, 2, 3]) == [3]
assert sorted(over_a_third([1, 2, 1, 2, 3])) == [1, 2]
assert over_a_third([]) == []
assert over_a_third([1, 2, 3]) == []
assert over_a_third([4]) == [4]
assert sorted(over_a_third([2, 2, 1, 1, 1, 2, 2])) == [1, 2]
