def rank_transform(arr):
    rank = {v: i + 1 for i, v in enumerate(sorted(set(arr)))}
    return [rank[v] for v in arr]


# --- tests ---
assert rank_transform([40, 10, 20, 30, 20]) == [4, 1, 2, 3, 2]
assert rank_transform([]) == []
assert rank_transform([7, 7, 7]) == [1, 1, 1]
assert rank_transform([-5, 10**9, 0]) == [1, 3, 2]
