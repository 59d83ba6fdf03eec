def merge_records(records):
    parent = {}
    owner = {}

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for name, *emails in records:
        for e in emails:
            parent.setdefault(e, e)
            owner[e] = name
            ra, rb = find(e), find(emails[0])
            if ra != rb:
                parent[ra] = rb
    groups = {}
    for e in parent:
        groups.setdefault(find(e), []).append(e)
    merged = [[owner[root]] + sorted(group) for root, group in groups.items()]
    return sorted(merged, key=lambda rec: rec[1])


# --- tests ---
import random

records = [["Kai", "k1@m", "k2@m"], ["Lu", "l@m"], ["Kai", "k3@m"], ["Kai", "kz@m"], ["Kai", "k4@m", "k3@m", "k2@m"]]
assert merge_records(records) == [["Kai", "k1@m", "k2@m", "k3@m", "k4@m"], ["Kai", "kz@m"], ["Lu", "l@m"]]
chain = [["Di", "1@d", "2@d"], ["Di", "3@d", "4@d"], ["Di", "2@d", "3@d"]]
assert merge_records(chain) == [["Di", "1@d", "2@d", "3@d", "4@d"]]
assert merge_records([["Cy", "c@x"]]) == [["Cy", "c@x"]]
assert merge_records([["E", "e@x", "e@x"]]) == [["E", "e@x"]]     # a repeated address


def merge_by_rounds(records):
    groups = [(r[0], set(r[1:])) for r in records]
    merged = True
    while merged:
        merged = False
        for i in range(len(groups)):
            for j in range(i + 1, len(groups)):
                if groups[i][1] & groups[j][1]:
                    groups[i] = (groups[i][0], groups[i][1] | groups[j][1])
                    del groups[j]
                    merged = True
                    break
            if merged:
                break
    return sorted(([name] + sorted(addrs) for name, addrs in groups), key=lambda rec: rec[1])


rng = random.Random(721)
for _ in range(300):
    records = [[""] + rng.sample(["p@q", "r@s", "t@u", "v@w", "x@y", "z@z"], rng.randint(1, 3))
               for _ in range(rng.randint(1, 5))]
    # records that share an address carry the same name: one random name per linked group
    name_of = {}
    for group in merge_by_rounds(records):
        name = rng.choice(["Ada", "Ben"])
        for address in group[1:]:
            name_of[address] = name
    records = [[name_of[r[1]]] + r[1:] for r in records]
    assert merge_records(records) == merge_by_rounds(records), records
