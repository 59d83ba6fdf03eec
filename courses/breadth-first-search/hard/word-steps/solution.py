from collections import defaultdict, deque


def word_steps(begin, end, allowed):
    allowed = set(allowed)
    if end not in allowed:
        return 0
    patterns = defaultdict(list)
    for w in allowed:
        for i in range(len(w)):
            patterns[w[:i] + "*" + w[i + 1:]].append(w)
    seen = {begin}
    queue = deque([(begin, 1)])
    while queue:
        word, dist = queue.popleft()
        if word == end:
            return dist
        for i in range(len(word)):
            key = word[:i] + "*" + word[i + 1:]
            for nxt in patterns.pop(key, []):
                if nxt not in seen:
                    seen.add(nxt)
                    queue.append((nxt, dist + 1))
    return 0


# --- tests ---
import random

assert word_steps("bat", "fog", ["bag", "bog", "fog", "big", "fig", "bot", "fat"]) == 4
assert word_steps("ash", "elm", ["asp", "alp", "elm"]) == 0
assert word_steps("sun", "sin", ["son", "sen"]) == 0
assert word_steps("a", "c", ["a", "b", "c"]) == 2
assert word_steps("abc", "abc", ["abc"]) == 1
assert word_steps("aa", "bb", ["ab", "bb"]) == 3


def steps_by_pairs(begin, end, allowed):
    # BFS whose edges come from comparing every pair of words letter by letter.
    words = list(dict.fromkeys(allowed))
    if end not in words:
        return 0

    def one_apart(a, b):
        return sum(x != y for x, y in zip(a, b)) == 1

    frontier, seen, dist = [begin], {begin}, 1
    while frontier:
        if end in frontier:
            return dist
        frontier = [w for w in words if w not in seen and any(one_apart(f, w) for f in frontier)]
        seen.update(frontier)
        dist += 1
    return 0


rng = random.Random(34)
for _ in range(300):
    length = rng.randint(1, 3)
    make = lambda: "".join(rng.choice("abc") for _ in range(length))
    allowed = [make() for _ in range(rng.randint(1, 10))]
    begin, end = make(), rng.choice(allowed + [make()])
    assert word_steps(begin, end, allowed) == steps_by_pairs(begin, end, allowed), (begin, end, allowed)
