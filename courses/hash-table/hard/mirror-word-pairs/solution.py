def mirror_pairs(words):
    index = {w: i for i, w in enumerate(words)}
    found = set()
    for i, w in enumerate(words):
        for cut in range(len(w) + 1):
            prefix, suffix = w[:cut], w[cut:]
            if prefix == prefix[::-1]:
                j = index.get(suffix[::-1])
                if j is not None and j != i:
                    found.add((j, i))
            if cut < len(w) and suffix == suffix[::-1]:
                j = index.get(prefix[::-1])
                if j is not None and j != i:
                    found.add((i, j))
    return sorted(found)


# --- tests ---
import random

assert mirror_pairs(["lid", "dil", "ill", "pop", "", "i"]) == [(0, 1), (1, 0), (2, 5), (3, 4), (4, 3), (4, 5), (5, 4)]
assert mirror_pairs(["", "xyx"]) == [(0, 1), (1, 0)]
assert mirror_pairs(["x"]) == []


def brute(words):
    return sorted((i, j) for i in range(len(words)) for j in range(len(words))
                  if i != j and words[i] + words[j] == (words[i] + words[j])[::-1])


rng = random.Random(1199)
for _ in range(300):
    pool = {"".join(rng.choice("ab") for _ in range(rng.randint(0, 4))) for _ in range(rng.randint(1, 8))}
    words = list(pool)
    rng.shuffle(words)
    assert mirror_pairs(words) == brute(words), words
