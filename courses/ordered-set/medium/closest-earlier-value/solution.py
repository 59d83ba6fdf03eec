from bisect import bisect_left, insort


def closest_earlier(nums):
    seen = []
    out = []
    for x in nums:
        i = bisect_left(seen, x)
        best = -1
        if i < len(seen):
            best = seen[i] - x
        if i > 0 and (best < 0 or x - seen[i - 1] < best):
            best = x - seen[i - 1]
        out.append(best)
        insort(seen, x)
    return out


# --- tests ---
assert closest_earlier([5, 1, 9, 4, 6]) == [-1, 4, 4, 1, 1]
assert closest_earlier([3, 3]) == [-1, 0]
assert closest_earlier([7]) == [-1]
assert closest_earlier([10, -10, 0]) == [-1, 20, 10]
