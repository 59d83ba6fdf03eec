from collections import Counter


def fewest_slots(tasks, n):
    counts = Counter(tasks)
    f = max(counts.values())
    k = sum(1 for c in counts.values() if c == f)
    return max(len(tasks), (f - 1) * (n + 1) + k)


# --- tests ---
assert fewest_slots(["A", "A", "A", "B", "B", "B"], 2) == 8
assert fewest_slots(["A", "C", "A", "B", "D", "B"], 1) == 6
assert fewest_slots(["A", "A", "A"], 0) == 3
assert fewest_slots(["A", "A", "A", "B"], 3) == 9
assert fewest_slots(["A"], 50) == 1
