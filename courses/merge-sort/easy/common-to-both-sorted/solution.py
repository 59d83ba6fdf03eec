def common_sorted(a, b):
    i = j = 0
    out = []
    while i < len(a) and j < len(b):
        if a[i] < b[j]:
            i += 1
        elif a[i] > b[j]:
            j += 1
        else:
            out.append(a[i])
            i += 1
            j += 1
    return out


# --- tests ---
assert common_sorted([1, 2, 2, 3, 5], [2, 2, 2, 5, 8]) == [2, 2, 5]
assert common_sorted([], [1, 2]) == []
assert common_sorted([4], [4]) == [4]
assert common_sorted([1, 3], [2, 4]) == []
