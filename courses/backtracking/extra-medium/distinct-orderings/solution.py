from collections import Counter


def distinct_orderings(nums):
    counts = Counter(nums)
    values = sorted(counts)
    out = []
    path = []

    def go():
        if len(path) == len(nums):
            out.append(path[:])
            return
        for v in values:
            if counts[v]:
                counts[v] -= 1
                path.append(v)
                go()
                path.pop()
                counts[v] += 1

    go()
    return out


# --- tests ---
assert distinct_orderings([1, 1, 2]) == [[1, 1, 2], [1, 2, 1], [2, 1, 1]]
assert distinct_orderings([0]) == [[0]]
assert distinct_orderings([1] * 8) == [[1] * 8]
assert len(distinct_orderings([1, 2, 3, 4])) == 24
assert len(distinct_orderings([1, 1, 2, 2])) == 6
