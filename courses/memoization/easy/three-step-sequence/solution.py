def three_step(n):
    a, b, c = 0, 1, 1
    for _ in range(n):
        a, b, c = b, c, a + b + c
    return a


# --- tests ---
from functools import lru_cache

assert three_step(6) == 13
assert three_step(30) == 29249425
assert [three_step(n) for n in range(3)] == [0, 1, 1]
assert three_step(60) == 2544489349890656


@lru_cache(maxsize=None)
def by_definition(n):
    return (0, 1, 1)[n] if n < 3 else by_definition(n - 1) + by_definition(n - 2) + by_definition(n - 3)


assert all(three_step(n) == by_definition(n) for n in range(61))
