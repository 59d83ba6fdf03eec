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
assert doubled_inversions([1, 3, 2, 3, 1]) == 2
assert doubled_inversions([2, 4, 3, 5, 1]) == 3
assert doubled_inversions([]) == 0
assert doubled_inversions([7]) == 0
assert doubled_inversions([-5, -5]) == 1
assert doubled_inversions([3, 3, 3]) == 0
import random
arr = [random.randint(-20, 20) for _ in range(40)]
assert doubled_inversions(arr) == sum(1 for i in range(40) for j in range(i + 1, 40) if arr[i] > 2 * arr[j])
