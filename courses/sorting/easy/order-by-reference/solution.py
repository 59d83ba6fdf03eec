def order_by_reference(arr, ref):
    top = max(arr + ref)
    pos = [-1] * (top + 1)              # values are small non-negative integers: a list is enough
    for i, v in enumerate(ref):
        pos[v] = i
    return sorted(arr, key=lambda v: (0, pos[v]) if pos[v] >= 0 else (1, v))


# --- tests ---
assert order_by_reference([5, 8, 0, 5, 3, 9, 8, 2], [8, 3, 5]) == [8, 8, 3, 5, 5, 0, 2, 9]
assert order_by_reference([4, 1, 4], []) == [1, 4, 4]
assert order_by_reference([5, 1], [7]) == [1, 5]
assert order_by_reference([1, 0], [5, 0]) == [0, 1]
assert order_by_reference([3], [3]) == [3]
