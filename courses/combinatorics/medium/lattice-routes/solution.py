def lattice_routes(m, n):
    total = m + n - 2
    k = min(m - 1, n - 1)
    result = 1
    for i in range(1, k + 1):
        result = result * (total - k + i) // i
    return result


# --- tests ---
assert lattice_routes(3, 7) == 28
assert lattice_routes(3, 2) == 3
assert lattice_routes(1, 1) == 1
assert lattice_routes(1, 50) == 1
assert lattice_routes(100, 100) == 22750883079422934966181954039568885395604168260154104734000
