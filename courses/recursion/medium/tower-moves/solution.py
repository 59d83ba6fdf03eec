def tower_moves(n, src="A", dst="C", spare="B"):
    if n == 0:
        return []
    return (tower_moves(n - 1, src, spare, dst) + [(src, dst)]
            + tower_moves(n - 1, spare, dst, src))


# --- tests ---
def _legal(n, moves):
    # Replay the moves on three pegs and check every placement and the final tower.
    pegs = {"A": list(range(n, 0, -1)), "B": [], "C": []}
    for a, b in moves:
        if not pegs[a]:
            return False
        disc = pegs[a].pop()
        if pegs[b] and pegs[b][-1] < disc:
            return False
        pegs[b].append(disc)
    return pegs["C"] == list(range(n, 0, -1))


assert tower_moves(3) == [("A", "C"), ("A", "B"), ("C", "B"), ("A", "C"), ("B", "A"), ("B", "C"), ("A", "C")]
assert tower_moves(1) == [("A", "C")]
assert tower_moves(0) == []
assert tower_moves(2) == [("A", "B"), ("A", "C"), ("B", "C")]
for n in range(0, 17):
    moves = tower_moves(n)
    assert len(moves) == 2 ** n - 1 and _legal(n, moves), n
