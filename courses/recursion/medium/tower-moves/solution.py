def tower_moves(n, src="A", dst="C", spare="B"):
    if n == 0:
        return []
    return (tower_moves(n - 1, src, spare, dst) + [(src, dst)]
            + tower_moves(n - 1, spare, dst, src))


def _legal(n, moves):
    pegs = {"A": list(range(n, 0, -1)), "B": [], "C": []}
    for a, b in moves:
        disc = pegs[a].pop()
        if pegs[b] and pegs[b][-1] < disc:
            return False
        pegs[b].append(disc)
    return pegs["C"] == list(range(n, 0, -1))


# --- tests ---
assert tower_moves(2) == [("A", "B"), ("A", "C"), ("B", "C")]
assert tower_moves(0) == []
assert tower_moves(1) == [("A", "C")]
assert len(tower_moves(10)) == 1023 and _legal(10, tower_moves(10))
