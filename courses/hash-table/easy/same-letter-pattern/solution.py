def same_pattern(a, b):
    forward, backward = {}, {}
    for x, y in zip(a, b):
        if forward.get(x, y) != y or backward.get(y, x) != x:
            return False
        forward[x] = y
        backward[y] = x
    return True


# --- tests ---
assert same_pattern("egg", "add") is True
assert same_pattern("badc", "baba") is False
assert same_pattern("foo", "bar") is False
assert same_pattern("paper", "title") is True
assert same_pattern("a", "a") is True
