from bisect import bisect_left


def longest_rising(nums):
    tails = []
    for x in nums:
        i = bisect_left(tails, x)
        if i == len(tails):
            tails.append(x)
        else:
            tails[i] = x
    return len(tails)


# --- tests ---
assert longest_rising([10, 9, 2, 5, 3, 7, 101, 18]) == 4
assert longest_rising([7, 7, 7]) == 1
assert longest_rising([5]) == 1
assert longest_rising([0, 1, 0, 3, 2, 3]) == 4
assert longest_rising(list(range(100, 0, -1))) == 1
