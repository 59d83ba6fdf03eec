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
records = [["Ana", "a@x", "a2@x"], ["Ana", "a3@x", "a@x"], ["Ana", "other@x"], ["Bo", "b@x"]]
assert merge_records(records) == [["Ana", "a2@x", "a3@x", "a@x"], ["Bo", "b@x"], ["Ana", "other@x"]]
assert merge_records([["Cy", "c@x"]]) == [["Cy", "c@x"]]
chain = [["D", "1@d", "2@d"], ["D", "3@d", "4@d"], ["D", "2@d", "3@d"]]
assert merge_records(chain) == [["D", "1@d", "2@d", "3@d", "4@d"]]
assert merge_records([["E", "e@x", "e@x"]]) == [["E", "e@x"]]
