from collections import Counter


def most_frequent(nums, k):
    freq = Counter(nums)
    buckets = [[] for _ in range(len(nums) + 1)]
    for value, f in freq.items():
        buckets[f].append(value)
    out = []
    for f in range(len(nums), 0, -1):
        for value in sorted(buckets[f]):
            out.append(value)
            if len(out) == k:
                return out
    return out


# --- tests ---
assert most_frequent([4, 4, 4, 9, 9, 2], 2) == [4, 9]
assert most_frequent([5], 1) == [5]
assert most_frequent([7, 7, 7], 1) == [7]
assert most_frequent([1, 2, 2, 3, 3, 3], 3) == [3, 2, 1]
assert most_frequent([-1, -1, 0], 1) == [-1]
