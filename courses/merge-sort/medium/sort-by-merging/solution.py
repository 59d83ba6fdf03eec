def merge_sort(nums):
    if len(nums) <= 1:
        return list(nums)
    mid = len(nums) // 2
    left = merge_sort(nums[:mid])
    right = merge_sort(nums[mid:])
    out = []
    i = j = 0
    while i < len(left) and j < len(right):
        if left[i] <= right[j]:
            out.append(left[i])
            i += 1
        else:
            out.append(right[j])
            j += 1
    out.extend(left[i:])
    out.extend(right[j:])
    return out


# --- tests ---
assert merge_sort([5, 2, 3, 1]) == [1, 2, 3, 5]
assert merge_sort([5, 1, 1, 2, 0, 0]) == [0, 0, 1, 1, 2, 5]
assert merge_sort([]) == []
assert merge_sort([1]) == [1]
assert merge_sort([3, -1, 3, -1]) == [-1, -1, 3, 3]
