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
assert word_steps("hit", "cog", ["hot", "dot", "dog", "lot", "log", "cog"]) == 5
assert word_steps("hit", "cog", ["hot", "dot", "dog", "lot", "log"]) == 0
assert word_steps("a", "c", ["a", "b", "c"]) == 2
assert word_steps("abc", "abc", ["abc"]) == 1
assert word_steps("aa", "bb", ["ab", "bb"]) == 3
