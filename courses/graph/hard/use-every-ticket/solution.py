from collections import defaultdict


def use_every_ticket(tickets):
    out = defaultdict(list)
    for a, b in sorted(tickets, reverse=True):
        out[a].append(b)
    stack, route = ["HOM"], []
    while stack:
        if out[stack[-1]]:
            stack.append(out[stack[-1]].pop())
        else:
            route.append(stack.pop())
    return route[::-1]


# --- tests ---
assert use_every_ticket([["HOM", "BRN"], ["BRN", "OSL"], ["OSL", "HOM"], ["HOM", "OSL"]]) == ["HOM", "BRN", "OSL", "HOM", "OSL"]
assert use_every_ticket([["HOM", "ABJ"], ["HOM", "ZAG"], ["ZAG", "HOM"]]) == ["HOM", "ZAG", "HOM", "ABJ"]
assert use_every_ticket([["HOM", "ZAG"], ["HOM", "ABJ"], ["ABJ", "HOM"]]) == ["HOM", "ABJ", "HOM", "ZAG"]
assert use_every_ticket([["HOM", "AAA"]]) == ["HOM", "AAA"]
assert use_every_ticket([["HOM", "AAA"], ["AAA", "HOM"], ["HOM", "AAA"], ["AAA", "HOM"]]) == ["HOM", "AAA", "HOM", "AAA", "HOM"]
