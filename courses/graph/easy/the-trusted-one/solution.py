def find_judge(n, trust):
    score = [0] * (n + 1)
    for a, b in trust:
        score[a] -= 1
        score[b] += 1
    for person in range(1, n + 1):
        if score[person] == n - 1:
            return person
    return -1


# --- tests ---
import random

assert find_judge(4, [[1, 2], [3, 2], [4, 2], [4, 1]]) == 2
assert find_judge(4, [[1, 2], [3, 2], [4, 2], [2, 4]]) == -1
assert find_judge(1, []) == 1
for n, trust, judge in [
    (2, [], -1),                                   # two strangers
    (2, [[2, 1]], 1),
    (3, [[1, 3], [2, 3], [1, 2], [2, 1]], 3),      # others trusting each other is fine
    (3, [[1, 3]], -1),                             # person 2 does not trust 3
]:
    assert find_judge(n, trust) == judge, (n, trust)


def judge_by_definition(n, trust):
    pairs = {tuple(p) for p in trust}
    for j in range(1, n + 1):
        trusts_nobody = all((j, x) not in pairs for x in range(1, n + 1))
        trusted_by_all = all((x, j) in pairs for x in range(1, n + 1) if x != j)
        if trusts_nobody and trusted_by_all:
            return j
    return -1


rng = random.Random(997)
for _ in range(300):
    n = rng.randint(1, 5)
    all_pairs = [[a, b] for a in range(1, n + 1) for b in range(1, n + 1) if a != b]
    trust = rng.sample(all_pairs, rng.randint(0, len(all_pairs)))
    if rng.random() < 0.5 and n > 1:  # plant a likely judge
        j = rng.randint(1, n)
        trust = [p for p in trust if p[0] != j] + [[x, j] for x in range(1, n + 1) if x != j and [x, j] not in trust]
    assert find_judge(n, trust) == judge_by_definition(n, trust), (n, trust)
