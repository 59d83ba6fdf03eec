class RateLimiter:
    def __init__(self):
        self.next_ok = {}

    def allow(self, t, message):
        if t >= self.next_ok.get(message, float("-inf")):
            self.next_ok[message] = t + 10
            return True
        return False


# --- tests ---
import random

r = RateLimiter()
calls = [(0, "sync"), (4, "ping"), (9, "sync"), (10, "sync"), (13, "ping"), (14, "ping"), (14, "ping")]
assert [r.allow(t, m) for t, m in calls] == [True, True, False, True, False, True, False]
fresh = RateLimiter()
assert fresh.allow(10 ** 9, "a") is True and fresh.allow(10 ** 9, "b") is True


def allowed_by_history(calls):
    printed, out = [], []
    for t, m in calls:
        ok = all(not (pm == m and t - 10 < pt <= t) for pt, pm in printed)
        if ok:
            printed.append((t, m))
        out.append(ok)
    return out


rng = random.Random(359)
for _ in range(200):
    t, calls = 0, []
    for _ in range(10):
        t += rng.randint(0, 6)
        calls.append((t, rng.choice("xyz")))
    limiter = RateLimiter()
    assert [limiter.allow(t, m) for t, m in calls] == allowed_by_history(calls), calls
