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
import random

s = VersionedStore()
s.put("valve", "open", 3)
assert s.get("valve", 2) == "" and s.get("valve", 3) == "open"
s.put("valve", "shut", 8)
assert [s.get("valve", t) for t in (7, 8, 100)] == ["open", "shut", "shut"]
assert s.get("pump", 5) == ""
s.put("pump", "", 2)                                 # an empty value is a real value
assert s.get("pump", 2) == ""


def scan(history, key, t):                           # the latest put for key with time <= t
    found = ""
    for k, value, when in history:
        if k == key and when <= t:
            found = value
    return found


rng = random.Random(579)
for _ in range(40):
    store, history, clock = VersionedStore(), [], {}
    for _ in range(60):
        key = rng.choice("abc")
        if rng.random() < 0.4:
            clock[key] = clock.get(key, 0) + rng.randint(1, 3)
            value = rng.choice(("x", "y", "z"))
            store.put(key, value, clock[key])
            history.append((key, value, clock[key]))
        else:
            t = rng.randint(0, 25)
            assert store.get(key, t) == scan(history, key, t)
