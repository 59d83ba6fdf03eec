def group_by_letters(words):
    groups = {}
    for w in words:
        counts = [0] * 26
        for ch in w:
            counts[ord(ch) - 97] += 1
        groups.setdefault(tuple(counts), []).append(w)
    return list(groups.values())


# --- tests ---
import random

assert group_by_letters(["stone", "listen", "notes", "tone", "silent", "onset"]) == [
    ["stone", "notes", "onset"], ["listen", "silent"], ["tone"]]
assert group_by_letters(["", "a", ""]) == [["", ""], ["a"]]
assert group_by_letters([]) == []
assert group_by_letters(["a" * 11 + "b", "a" + "b" * 11]) == [["a" * 11 + "b"], ["a" + "b" * 11]]


def brute(words):
    groups = []
    for w in words:
        for g in groups:
            if sorted(g[0]) == sorted(w):
                g.append(w)
                break
        else:
            groups.append([w])
    return groups


rng = random.Random(1166)
for _ in range(300):
    words = ["".join(rng.choice("ab") for _ in range(rng.randint(0, 3))) for _ in range(rng.randint(0, 8))]
    assert group_by_letters(words) == brute(words), words
