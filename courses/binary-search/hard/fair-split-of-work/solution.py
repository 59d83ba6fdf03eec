def fair_split_of_work(nums, k):
    def pieces(cap):
        count, run = 1, 0
        for x in nums:
            if run + x > cap:
                count += 1
                run = 0
            run += x
        return count

    lo, hi = max(nums), sum(nums)
    while lo < hi:
        mid = (lo + hi) // 2
        if pieces(mid) <= k:
            hi = mid
        else:
            lo = mid + 1
    return lo


# --- tests ---
import random
from itertools import combinations

assert fair_split_of_work([9, 2, 7, 4, 8, 1], 3) == 11
assert fair_split_of_work([5, 0, 5], 2) == 5
for nums, k, best in [
    ([5], 1, 5),
    ([0, 0, 0], 2, 0),
    ([1, 2, 3, 4, 5], 1, 15),          # one stretch: the total
    ([1, 2, 3, 4, 5], 5, 5),           # one value each: the maximum
    ([300000] * 4, 2, 600000),
]:
    assert fair_split_of_work(nums, k) == best, (nums, k)


def split_by_trying(nums, k):
    # every choice of k - 1 cut positions
    n = len(nums)
    best = None
    for cuts in combinations(range(1, n), k - 1):
        bounds = (0,) + cuts + (n,)
        largest = max(sum(nums[a:b]) for a, b in zip(bounds, bounds[1:]))
        best = largest if best is None else min(best, largest)
    return best


rng = random.Random(410)
for _ in range(300):
    nums = [rng.randint(0, 9) for _ in range(rng.randint(1, 7))]
    k = rng.randint(1, len(nums))
    assert fair_split_of_work(nums, k) == split_by_trying(nums, k), (nums, k)
