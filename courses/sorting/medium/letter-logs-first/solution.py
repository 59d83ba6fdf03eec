def reorder_logs(logs):
    def key(log):
        ident, rest = log.split(" ", 1)
        return (1,) if rest[0].isdigit() else (0, rest, ident)

    return sorted(logs, key=key)


# --- tests ---
assert reorder_logs(["k4 7 0 2", "m1 lamp oil", "a9 go far", "z2 5 5", "b3 lamp oil", "c8 lamp ink"]) == [
    "a9 go far", "c8 lamp ink", "b3 lamp oil", "m1 lamp oil", "k4 7 0 2", "z2 5 5"]
assert reorder_logs(["1b 42", "9a dog"]) == ["9a dog", "1b 42"]
assert reorder_logs(["a1 9 2", "a2 1"]) == ["a1 9 2", "a2 1"]
assert reorder_logs(["b x", "a x"]) == ["a x", "b x"]
assert reorder_logs(["q1 5", "z1 a"]) == ["z1 a", "q1 5"]
assert reorder_logs(["x1 ab c", "x2 ab"]) == ["x2 ab", "x1 ab c"]     # a shorter word string first
