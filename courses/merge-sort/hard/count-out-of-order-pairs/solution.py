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
assert count_inversions([2, 4, 1, 3, 5]) == 3
assert count_inversions([5, 4, 3, 2, 1]) == 10
assert count_inversions([]) == 0
assert count_inversions([1, 1, 1]) == 0
assert count_inversions([3, 1, 2, 1]) == 4
