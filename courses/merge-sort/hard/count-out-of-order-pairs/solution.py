def count_inversions(nums):
    def sort(a):
        if len(a) <= 1:
            return list(a), 0
        mid = len(a) // 2
        left, cl = sort(a[:mid])
        right, cr = sort(a[mid:])
        out = []
        count = cl + cr
        i = j = 0
        while i < len(left) and j < len(right):
            if right[j] < left[i]:
                count += len(left) - i
                out.append(right[j])
                j += 1
            else:
                out.append(left[i])
                i += 1
        out.extend(left[i:])
        out.extend(right[j:])
        return out, count

    return sort(nums)[1]


# --- tests ---
import random

assert count_inversions([6, 1, 8, 3, 2]) == 6
assert count_inversions([4, 4, 1]) == 2
for nums, count in [([], 0), ([1, 1, 1], 0), ([3, 1, 2, 1], 4), ([5, 4, 3, 2, 1], 10), ([1, 2, 3], 0)]:
    assert count_inversions(nums) == count, nums
assert count_inversions(list(range(3000, 0, -1))) == 3000 * 2999 // 2   # larger than it looks

rng = random.Random(493)
for _ in range(300):
    nums = [rng.randint(-4, 4) for _ in range(rng.randint(0, 10))]
    brute = sum(nums[i] > nums[j] for i in range(len(nums)) for j in range(i + 1, len(nums)))
    assert count_inversions(nums) == brute, nums
