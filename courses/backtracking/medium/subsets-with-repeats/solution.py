def subsets_with_repeats(nums):
    nums = sorted(nums)
    out, path = [], []

    def go(start):
        out.append(path[:])
        for i in range(start, len(nums)):
            if i > start and nums[i] == nums[i - 1]:
                continue
            path.append(nums[i])
            go(i + 1)
            path.pop()

    go(0)
    return out


# --- tests ---
import random

assert subsets_with_repeats([6, 2, 6, 2]) == [
    [], [2], [2, 2], [2, 2, 6], [2, 2, 6, 6], [2, 6], [2, 6, 6], [6], [6, 6]]
assert subsets_with_repeats([5, 3, 5]) == [[], [3], [3, 5], [3, 5, 5], [5], [5, 5]]
assert subsets_with_repeats([4, 4, 4]) == [[], [4], [4, 4], [4, 4, 4]]
assert subsets_with_repeats([]) == [[]]
assert subsets_with_repeats([-7]) == [[], [-7]]
assert subsets_with_repeats([2, 0, 2, 0]) == [
    [], [0], [0, 0], [0, 0, 2], [0, 0, 2, 2], [0, 2], [0, 2, 2], [2], [2, 2]]
assert len(subsets_with_repeats([20] * 12)) == 13
assert len(subsets_with_repeats(list(range(-6, 6)))) == 4096


def brute(nums):
    # All 2^n position subsets, each sorted, duplicates removed.
    n = len(nums)
    found = {tuple(sorted(nums[i] for i in range(n) if mask >> i & 1)) for mask in range(1 << n)}
    return sorted(list(t) for t in found)


rng = random.Random(9263)
for _ in range(300):
    nums = [rng.randint(-2, 2) for _ in range(rng.randint(0, 8))]
    assert subsets_with_repeats(nums) == brute(nums), nums
