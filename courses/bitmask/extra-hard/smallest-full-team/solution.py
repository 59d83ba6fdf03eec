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
assert smallest_full_team(["sql", "ui", "ops"], [["sql"], ["ui"], ["ui", "ops"]]) == [0, 2]
assert smallest_full_team(["go"], [["rust"], ["go", "rust"]]) == [1]
assert smallest_full_team(["a", "b"], [["a", "b"], ["a"], ["b"]]) == [0]
assert len(smallest_full_team(list("abcd"), [["a"], ["b"], ["c"], ["d"], ["a", "b", "c"], ["b", "c", "d"]])) == 2
