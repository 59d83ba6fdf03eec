from collections import deque


def open_lock(dead, target):
    blocked = set(dead)
    if "0000" in blocked:
        return -1
    seen = {"0000"}
    queue = deque([("0000", 0)])
    while queue:
        code, dist = queue.popleft()
        if code == target:
            return dist
        for i in range(4):
            d = int(code[i])
            for step in (1, -1):
                nxt = code[:i] + str((d + step) % 10) + code[i + 1:]
                if nxt not in seen and nxt not in blocked:
                    seen.add(nxt)
                    queue.append((nxt, dist + 1))
    return -1


# --- tests ---
assert open_lock(["0010", "0001", "0090", "0009"], "0011") == 4
assert open_lock(["7142", "0000"], "0001") == -1
assert open_lock([], "9090") == 2
assert open_lock([], "0000") == 0
assert open_lock([], "5555") == 20                 # every wheel five steps either way
assert open_lock(["3457"], "3457") == -1           # the target itself jams the lock
# The target is fine, but all eight codes next to it are dead.
assert open_lock(["5321", "3321", "4421", "4221", "4331", "4311", "4322", "4320"], "4321") == -1
