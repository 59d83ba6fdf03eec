def shared_opening(words):
    if not words:
        return ""
    first = words[0]
    for i, ch in enumerate(first):
        for w in words[1:]:
            if i >= len(w) or w[i] != ch:
                return first[:i]
    return first


# --- tests ---
import os
import random

cases = [
    (["paint", "pain", "paid"], "pai"),
    (["kiwi", "apple"], ""),
    (["same", "same"], "same"),
    ([], ""),
    (["paint", "pa"], "pa"),        # a later word is shorter
    (["solo"], "solo"),
    (["", "abc"], ""),
]
for words, expected in cases:
    assert shared_opening(words) == expected, words

rng = random.Random(14)
for _ in range(300):
    stem = "".join(rng.choice("ab") for _ in range(rng.randint(0, 3)))
    words = [stem + "".join(rng.choice("ab") for _ in range(rng.randint(0, 3))) for _ in range(rng.randint(1, 4))]
    assert shared_opening(words) == os.path.commonprefix(words), words

# The first word need not be the shortest; the answer never exceeds the shortest word.
assert shared_opening(["interstellar", "inter", "interval"]) == "inter"
