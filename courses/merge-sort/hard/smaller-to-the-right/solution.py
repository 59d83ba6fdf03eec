def smaller_to_the_right(nums):
    counts = [0] * len(nums)

    def sort(idx):
        if len(idx) <= 1:
            return idx
        mid = len(idx) // 2
        left, right = sort(idx[:mid]), sort(idx[mid:])
        out = []
        i = j = 0
        while i < len(left) or j < len(right):
            if j == len(right) or (i < len(left) and nums[left[i]] <= nums[right[j]]):
                counts[left[i]] += j
                out.append(left[i])
                i += 1
            else:
                out.append(right[j])
                j += 1
        return out

    sort(list(range(len(nums))))
    return counts


def _slow(nums):
    return [sum(nums[j] < nums[i] for j in range(i + 1, len(nums))) for i in range(len(nums))]


# --- tests ---
assert smaller_to_the_right([5, 2, 6, 1]) == [2, 1, 1, 0]
assert smaller_to_the_right([]) == []
assert smaller_to_the_right([-1]) == [0]
assert smaller_to_the_right([2, 2, 2]) == [0, 0, 0]
sample = [(i * 37) % 11 - 5 for i in range(40)]
assert smaller_to_the_right(sample) == _slow(sample)
