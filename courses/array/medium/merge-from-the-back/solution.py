def merge_from_the_back(a, m, b, n):
    i, j, w = m - 1, n - 1, m + n - 1
    while j >= 0:
        if i >= 0 and a[i] > b[j]:
            a[w] = a[i]
            i -= 1
        else:
            a[w] = b[j]
            j -= 1
        w -= 1
    return a


# --- tests ---
assert merge_from_the_back([1, 2, 3, 0, 0, 0], 3, [2, 5, 6], 3) == [1, 2, 2, 3, 5, 6]
assert merge_from_the_back([0], 0, [1], 1) == [1]
assert merge_from_the_back([4], 1, [], 0) == [4]
assert merge_from_the_back([], 0, [], 0) == []
assert merge_from_the_back([4, 5, 0, 0], 2, [1, 2], 2) == [1, 2, 4, 5]
