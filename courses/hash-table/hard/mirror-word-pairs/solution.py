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


def _slow(words):
    return sorted((i, j) for i in range(len(words)) for j in range(len(words))
                  if i != j and words[i] + words[j] == (words[i] + words[j])[::-1])


# --- tests ---
assert mirror_pairs(["abcd", "dcba", "lls", "s", "sssll"]) == [(0, 1), (1, 0), (2, 4), (3, 2)]
assert mirror_pairs(["a", ""]) == [(0, 1), (1, 0)]
assert mirror_pairs(["x"]) == []
sample = ["ab", "ba", "a", "", "aba", "b", "bab", "abba"]
assert mirror_pairs(sample) == _slow(sample)
