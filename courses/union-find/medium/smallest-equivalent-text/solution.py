def smallest_equivalent(a, b, text):
    parent = {c: c for c in "abcdefghijklmnopqrstuvwxyz"}

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for x, y in zip(a, b):
        rx, ry = find(x), find(y)
        if rx != ry:
            parent[max(rx, ry)] = min(rx, ry)
    return "".join(find(c) for c in text)


# --- tests ---
assert smallest_equivalent("parker", "morris", "parser") == "makkek"
assert smallest_equivalent("hello", "world", "hold") == "hdld"
assert smallest_equivalent("leetcode", "programs", "sourcecode") == "aauaaaaada"
assert smallest_equivalent("a", "a", "z") == "z"
