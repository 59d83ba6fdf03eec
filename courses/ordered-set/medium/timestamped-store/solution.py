from bisect import bisect_right
from collections import defaultdict


class TimestampedStore:
    def __init__(self):
        self.times = defaultdict(list)
        self.values = defaultdict(list)

    def set(self, key, value, t):
        self.times[key].append(t)
        self.values[key].append(value)

    def get(self, key, t):
        i = bisect_right(self.times.get(key, []), t) - 1
        return self.values[key][i] if i >= 0 else ""


# --- tests ---
store = TimestampedStore()
store.set("k", "a", 1)
store.set("k", "b", 4)
assert [store.get("k", t) for t in (0, 1, 3, 4, 99)] == ["", "a", "a", "b", "b"]
assert store.get("missing", 5) == ""
store.set("j", "x", 2)
assert store.get("j", 2) == "x"
