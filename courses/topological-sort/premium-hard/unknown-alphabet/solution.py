import heapq


def unknown_alphabet(words):
    letters = {ch for w in words for ch in w}
    after = {ch: set() for ch in letters}
    indeg = {ch: 0 for ch in letters}
    for a, b in zip(words, words[1:]):
        for x, y in zip(a, b):
            if x != y:
                if y not in after[x]:
                    after[x].add(y)
                    indeg[y] += 1
                break
        else:
            if len(a) > len(b):
                return ""
    ready = [ch for ch in letters if indeg[ch] == 0]
    heapq.heapify(ready)
    out = []
    while ready:
        ch = heapq.heappop(ready)
        out.append(ch)
        for nxt in after[ch]:
            indeg[nxt] -= 1
            if indeg[nxt] == 0:
                heapq.heappush(ready, nxt)
    return "".join(out) if len(out) == len(letters) else ""


# --- tests ---
import random
from itertools import permutations

assert unknown_alphabet(["qz", "qa", "zm", "za", "mq"]) == "qzma"
assert unknown_alphabet(["pond", "po"]) == ""
assert unknown_alphabet(["cb", "ca"]) == "bac"
assert unknown_alphabet(["q", "w", "q"]) == ""           # q before w before q: a cycle
assert unknown_alphabet(["k"]) == "k"
assert unknown_alphabet(["po", "pond"]) == "dnop"        # a prefix first is fine, and says nothing
assert unknown_alphabet(["ab", "ab"]) == "ab"            # equal neighbours give no edge


def brute(words):
    letters = sorted({ch for w in words for ch in w})
    for order in permutations(letters):                  # increasing order of the letter strings
        rank = {ch: i for i, ch in enumerate(order)}
        keyed = [[rank[ch] for ch in w] for w in words]
        if all(a <= b for a, b in zip(keyed, keyed[1:])):
            return "".join(order)
    return ""


rng = random.Random(501)
for _ in range(300):
    words = ["".join(rng.choice("abcd") for _ in range(rng.randint(1, 3))) for _ in range(rng.randint(1, 5))]
    if rng.random() < 0.6:                                # often sorted under a hidden order
        hidden = rng.sample("abcd", 4)
        words.sort(key=lambda w: [hidden.index(ch) for ch in w])
    assert unknown_alphabet(words) == brute(words), words
