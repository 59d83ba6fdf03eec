def stair_climbs(n):
    a, b = 1, 1
    for _ in range(n - 1):
        a, b = b, a + b
    return b if n >= 1 else 1


# --- tests ---
assert stair_climbs(3) == 3
assert stair_climbs(5) == 8
assert stair_climbs(0) == 1
assert stair_climbs(1) == 1
assert stair_climbs(2) == 2
assert stair_climbs(90) == 4660046610375530309
