def edit_steps(a, b):
    prev = list(range(len(b) + 1))
    for i, ca in enumerate(a, 1):
        cur = [i] + [0] * len(b)
        for j, cb in enumerate(b, 1):
            if ca == cb:
                cur[j] = prev[j - 1]
            else:
                cur[j] = 1 + min(prev[j - 1], prev[j], cur[j - 1])
        prev = cur
    return prev[-1]


# --- tests ---
import random
from collections import deque

assert edit_steps("crate", "trace") == 2
assert edit_steps("stone", "tones") == 2
assert edit_steps("grid", "") == 4
assert edit_steps("", "mo") == 2
assert edit_steps("", "") == 0
assert edit_steps("lamp", "lamp") == 0
assert edit_steps("xy", "yx") == 2


def brute(a, b):
    # breadth-first search over words; no optimal edit needs a word longer than both ends
    letters = sorted(set(a + b))
    limit = max(len(a), len(b))
    seen, frontier = {a}, deque([(a, 0)])
    while frontier:
        word, steps = frontier.popleft()
        if word == b:
            return steps
        nxt = [word[:i] + word[i + 1:] for i in range(len(word))]
        nxt += [word[:i] + ch + word[i + 1:] for i in range(len(word)) for ch in letters]
        if len(word) < limit:
            nxt += [word[:i] + ch + word[i:] for i in range(len(word) + 1) for ch in letters]
        for w in nxt:
            if w not in seen:
                seen.add(w)
                frontier.append((w, steps + 1))


rng = random.Random(208)
for _ in range(200):
    a = "".join(rng.choice("abc") for _ in range(rng.randint(0, 5)))
    b = "".join(rng.choice("abc") for _ in range(rng.randint(0, 5)))
    assert edit_steps(a, b) == brute(a, b), (a, b)
