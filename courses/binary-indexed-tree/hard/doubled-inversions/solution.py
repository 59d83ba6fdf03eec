from bisect import bisect_right, bisect_left


def doubled_inversions(nums):
    vals = sorted(set(nums))
    n = len(vals)
    tree = [0] * (n + 1)
    count = seen = 0
    for x in nums:
        k, s = bisect_right(vals, 2 * x), 0
        while k > 0:
            s += tree[k]
            k -= k & -k
        count += seen - s
        r = bisect_left(vals, x) + 1
        while r <= n:
            tree[r] += 1
            r += r & -r
        seen += 1
    return count


# --- tests ---
assert doubled_inversions([6, 1, 5, 2, 2]) == 5
assert doubled_inversions([-3, -4, 1]) == 1
assert doubled_inversions([]) == 0
assert doubled_inversions([7]) == 0
assert doubled_inversions([-5, -5]) == 1
assert doubled_inversions([-5, -4]) == 1
assert doubled_inversions([3, 3, 3]) == 0
import random

rng = random.Random(48)
for _ in range(200):
    arr = [rng.randint(-20, 20) for _ in range(rng.randint(0, 15))]
    n = len(arr)
    assert doubled_inversions(arr) == sum(
        1 for i in range(n) for j in range(i + 1, n) if arr[i] > 2 * arr[j]), arr
