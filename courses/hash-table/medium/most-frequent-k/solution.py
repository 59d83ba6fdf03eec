from collections import Counter


def most_frequent(nums, k):
    buckets = [[] for _ in range(len(nums) + 1)]
    for value, count in Counter(nums).items():
        buckets[count].append(value)
    out = []
    for count in range(len(nums), 0, -1):
        for value in buckets[count]:
            out.append(value)
            if len(out) == k:
                return out
    return out


# --- tests ---
assert most_frequent([4, 4, 4, 2, 2, 9], 2) == [4, 2]
assert most_frequent([5], 1) == [5]
assert most_frequent([3, 3, 3], 1) == [3]
assert sorted(most_frequent([1, 2, 3], 3)) == [1, 2, 3]
