def merge_sort(nums, key=lambda item: item):
    if len(nums) <= 1:
        return list(nums)
    mid = len(nums) // 2
    left = merge_sort(nums[:mid], key)
    right = merge_sort(nums[mid:], key)
    out = []
    i = j = 0
    while i < len(left) and j < len(right):
        if key(left[i]) <= key(right[j]):
            out.append(left[i])
            i += 1
        else:
            out.append(right[j])
            j += 1
    out.extend(left[i:])
    out.extend(right[j:])
    return out


# --- tests ---
import random

assert merge_sort([9, -3, 4, 4, 0]) == [-3, 0, 4, 4, 9]
assert merge_sort([("b", 2), ("a", 1), ("c", 2)], key=lambda r: r[1]) == [("a", 1), ("b", 2), ("c", 2)]
for nums in ([], [1], [3, -1, 3, -1], [2, 1]):
    assert merge_sort(nums) == sorted(nums), nums

rng = random.Random(912)
for _ in range(300):
    records = [(rng.randint(0, 3), i) for i in range(rng.randint(0, 12))]  # i marks the input order
    assert merge_sort(records, key=lambda r: r[0]) == sorted(records, key=lambda r: r[0]), records
