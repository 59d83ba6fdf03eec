def hub_of_star(edges):
    a, b = edges[0]
    return a if a in edges[1] else b


# --- tests ---
assert hub_of_star([[4, 2], [2, 3], [1, 2]]) == 2
assert hub_of_star([[5, 1], [1, 3], [2, 1], [1, 4]]) == 1
assert hub_of_star([[1, 2], [3, 2]]) == 2
assert hub_of_star([[7, 9], [7, 8], [7, 1]]) == 7
