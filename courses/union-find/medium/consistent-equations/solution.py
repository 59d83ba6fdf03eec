def consistent(constraints):
    parent = list(range(26))

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for c in constraints:
        if c[1] == "=":
            parent[find(ord(c[0]) - 97)] = find(ord(c[3]) - 97)
    for c in constraints:
        if c[1] == "!" and find(ord(c[0]) - 97) == find(ord(c[3]) - 97):
            return False
    return True


# --- tests ---
assert consistent(["a==b", "b!=a"]) is False
assert consistent(["a==b", "b==c", "a==c", "c!=d"]) is True
assert consistent(["a!=c", "a==b", "b==c"]) is False
assert consistent(["a!=a"]) is False
assert consistent(["x==x"]) is True
