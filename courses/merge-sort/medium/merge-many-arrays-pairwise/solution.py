def merge_two(a, b):
    out = []
    i = j = 0
    while i < len(a) and j < len(b):
        if a[i] <= b[j]:
            out.append(a[i])
            i += 1
        else:
            out.append(b[j])
            j += 1
    return out + a[i:] + b[j:]


def merge_many(arrays):
    if not arrays:
        return []
    while len(arrays) > 1:
        nxt = [merge_two(arrays[i], arrays[i + 1]) for i in range(0, len(arrays) - 1, 2)]
        if len(arrays) % 2:
            nxt.append(arrays[-1])
        arrays = nxt
    return list(arrays[0])


# --- tests ---
assert merge_many([[1, 4, 9], [2, 3], [], [0, 10]]) == [0, 1, 2, 3, 4, 9, 10]
assert merge_many([]) == []
assert merge_many([[5]]) == [5]
assert merge_many([[1], [1], [1]]) == [1, 1, 1]
assert merge_many([[3], [2], [1], [0], [-1]]) == [-1, 0, 1, 2, 3]
