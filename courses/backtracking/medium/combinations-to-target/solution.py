def combinations_to_target(candidates, target):
    cands = sorted(candidates)
    out = []
    path = []

    def go(start, remaining):
        if remaining == 0:
            out.append(path[:])
            return
        for i in range(start, len(cands)):
            if cands[i] > remaining:
                break
            path.append(cands[i])
            go(i, remaining - cands[i])
            path.pop()

    go(0, target)
    return out


# --- tests ---
assert combinations_to_target([2, 3, 6, 7], 7) == [[2, 2, 3], [7]]
assert combinations_to_target([2], 1) == []
assert combinations_to_target([3, 2, 5], 8) == [[2, 2, 2, 2], [2, 3, 3], [3, 5]]
assert combinations_to_target([4], 4) == [[4]]
