def order_by_reference(arr, ref):
    pos = {v: i for i, v in enumerate(ref)}
    return sorted(arr, key=lambda v: (0, pos[v]) if v in pos else (1, v))


# --- tests ---
assert order_by_reference([2, 3, 1, 3, 2, 4, 6, 7, 9, 2, 19], [2, 1, 4, 3, 9, 6]) == [
    2, 2, 2, 1, 4, 3, 3, 9, 6, 7, 19]
assert order_by_reference([5, 1], []) == [1, 5]
assert order_by_reference([1, 0], [5, 0]) == [0, 1]
assert order_by_reference([3], [3]) == [3]
