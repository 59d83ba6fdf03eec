def smallest_full_team(required, people):
    bit = {s: i for i, s in enumerate(required)}
    masks = []
    for skills in people:
        m = 0
        for s in skills:
            if s in bit:
                m |= 1 << bit[s]
        masks.append(m)
    full = (1 << len(required)) - 1
    team = [None] * (full + 1)
    team[0] = []
    for mask in range(full + 1):
        if team[mask] is None:
            continue
        for i, m in enumerate(masks):
            nxt = mask | m
            if nxt != mask and (team[nxt] is None or len(team[mask]) + 1 < len(team[nxt])):
                team[nxt] = team[mask] + [i]
    return sorted(team[full])


# --- tests ---
import itertools
import random

assert smallest_full_team(["paint", "wire", "plumb", "tile"],
                          [["paint", "tile"], ["wire"], ["plumb", "wire"], ["tile"]]) == [0, 2]
assert smallest_full_team(["go"], [["rust"], ["go", "rust"]]) == [1]
assert smallest_full_team(["a", "b"], [["a", "b"], ["a"], ["b"]]) == [0]
assert len(smallest_full_team(list("abcd"), [["a"], ["b"], ["c"], ["d"], ["a", "b", "c"], ["b", "c", "d"]])) == 2


def covers(required, people, team):
    return set(required) <= {s for i in team for s in people[i]}


rng = random.Random(57)
for _ in range(150):
    required = list("abcde"[:rng.randint(1, 5)])
    people = [rng.sample("abcdefg", rng.randint(1, 3)) for _ in range(rng.randint(1, 6))]
    if not covers(required, people, range(len(people))):
        continue
    team = smallest_full_team(required, people)
    smallest = next(k for k in range(len(people) + 1)
                    if any(covers(required, people, c) for c in itertools.combinations(range(len(people)), k)))
    assert team == sorted(team) and covers(required, people, team) and len(team) == smallest, (required, people)
