def pairs_more_than_double(nums):
    def sort(a):
        if len(a) <= 1:
            return a, 0
        mid = len(a) // 2
        left, x = sort(a[:mid])
        right, y = sort(a[mid:])
        count = x + y
        j = 0
        for v in left:
            while j < len(right) and 2 * right[j] < v:
                j += 1
            count += j
        merged = []
        i = k = 0
        while i < len(left) and k < len(right):
            if left[i] <= right[k]:
                merged.append(left[i])
                i += 1
            else:
                merged.append(right[k])
                k += 1
        return merged + left[i:] + right[k:], count

    return sort(list(nums))[1]


def _slow(nums):
    return sum(nums[i] > 2 * nums[j] for i in range(len(nums)) for j in range(i + 1, len(nums)))


# --- tests ---
assert pairs_more_than_double([1, 3, 2, 3, 1]) == 2
assert pairs_more_than_double([2, 4, 3, 5, 1]) == 3
assert pairs_more_than_double([]) == 0
assert pairs_more_than_double([-5, -5]) == 1
sample = [((i * 29) % 17) - 8 for i in range(50)]
assert pairs_more_than_double(sample) == _slow(sample)
