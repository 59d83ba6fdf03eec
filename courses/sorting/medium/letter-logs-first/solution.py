def reorder_logs(logs):
    def key(log):
        ident, rest = log.split(" ", 1)
        return (1,) if rest[0].isdigit() else (0, rest, ident)

    return sorted(logs, key=key)


# --- tests ---
assert reorder_logs(["d1 8 1 5 1", "l1 art can", "d2 3 6", "l2 own kit dig", "l3 art zero"]) == [
    "l1 art can", "l3 art zero", "l2 own kit dig", "d1 8 1 5 1", "d2 3 6"]
assert reorder_logs(["a1 9 2", "a2 1"]) == ["a1 9 2", "a2 1"]
assert reorder_logs(["b x", "a x"]) == ["a x", "b x"]
assert reorder_logs(["z1 a", "q1 5"]) == ["z1 a", "q1 5"]
