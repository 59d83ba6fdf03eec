class RateLimiter:
    def __init__(self):
        self.next_ok = {}

    def allow(self, t, message):
        if t >= self.next_ok.get(message, float("-inf")):
            self.next_ok[message] = t + 10
            return True
        return False


# --- tests ---
r = RateLimiter()
assert r.allow(1, "foo") is True
assert r.allow(2, "bar") is True
assert r.allow(3, "foo") is False
assert r.allow(10, "foo") is False
assert r.allow(11, "foo") is True
assert r.allow(11, "bar") is False
assert r.allow(11, "foo") is False
assert r.allow(12, "bar") is True
