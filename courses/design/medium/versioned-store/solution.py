from bisect import bisect_right
from collections import defaultdict


class VersionedStore:
    def __init__(self):
        self.times = defaultdict(list)
        self.values = defaultdict(list)

    def put(self, key, value, t):
        self.times[key].append(t)
        self.values[key].append(value)

    def get(self, key, t):
        i = bisect_right(self.times.get(key, []), t) - 1
        return self.values[key][i] if i >= 0 else ""


# --- tests ---
s = VersionedStore()
s.put("lamp", "on", 1)
assert s.get("lamp", 1) == "on" and s.get("lamp", 3) == "on"
s.put("lamp", "off", 4)
assert [s.get("lamp", t) for t in (4, 5, 0)] == ["off", "off", ""]
assert s.get("door", 10) == ""
s.put("door", "", 2)
assert s.get("door", 2) == ""
