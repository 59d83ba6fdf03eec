def fill_number_grid(rows):
    g = [list(r) for r in rows]
    used_r = [set() for _ in range(9)]
    used_c = [set() for _ in range(9)]
    used_b = [set() for _ in range(9)]
    blanks = []
    for r in range(9):
        for c in range(9):
            d = g[r][c]
            if d == ".":
                blanks.append((r, c))
            else:
                used_r[r].add(d)
                used_c[c].add(d)
                used_b[3 * (r // 3) + c // 3].add(d)
    digits = set("123456789")

    def go():
        if not blanks:
            return True
        best, best_opts = None, None
        for k, (r, c) in enumerate(blanks):
            opts = digits - used_r[r] - used_c[c] - used_b[3 * (r // 3) + c // 3]
            if best_opts is None or len(opts) < len(best_opts):
                best, best_opts = k, opts
        if not best_opts:
            return False
        r, c = blanks.pop(best)
        b = 3 * (r // 3) + c // 3
        for d in sorted(best_opts):
            g[r][c] = d
            used_r[r].add(d); used_c[c].add(d); used_b[b].add(d)
            if go():
                return True
            used_r[r].discard(d); used_c[c].discard(d); used_b[b].discard(d)
        g[r][c] = "."
        blanks.insert(best, (r, c))
        return False

    return ["".join(row) for row in g] if go() else None


# --- tests ---
import random

puzzle = [".93......", "75....2.4", ".487.5.3.", "...4.1.7.", "4...7.9..",
          ".37.6....", "....4.356", "....921..", "1.4......"]
solved = ["693284715", "751639284", "248715639", "986421573", "412573968",
          "537968421", "829147356", "365892147", "174356892"]
assert fill_number_grid(puzzle) == solved
assert fill_number_grid(["12345678.", "........9"] + ["........."] * 7) is None
assert fill_number_grid(solved) == solved
one_blank = [solved[0].replace("9", ".", 1)] + solved[1:]
assert fill_number_grid(one_blank) == solved
# One extra given that breaks no rule directly (a 9 in the centre box) makes the puzzle
# impossible; the search only finds that out after backing out of several branches.
wrong = puzzle[:5] + [".37.69..."] + puzzle[6:]
assert fill_number_grid(wrong) is None

def valid_filling(givens, grid):
    # Written from the rules: all digits, every unit a permutation of 1..9, givens kept.
    if grid is None or len(grid) != 9 or any(len(row) != 9 for row in grid):
        return False
    units = [[(r, c) for c in range(9)] for r in range(9)]
    units += [[(r, c) for r in range(9)] for c in range(9)]
    units += [[(br + r, bc + c) for r in range(3) for c in range(3)]
              for br in (0, 3, 6) for bc in (0, 3, 6)]
    if any(sorted(grid[r][c] for r, c in u) != list("123456789") for u in units):
        return False
    return all(g == "." or g == f for grow, frow in zip(givens, grid) for g, f in zip(grow, frow))


rng = random.Random(8842)
for _ in range(60):
    # A random full grid: relabel the digits and shuffle rows and columns within bands.
    digits = rng.sample("123456789", 9)
    rows = [b * 3 + r for b in rng.sample(range(3), 3) for r in rng.sample(range(3), 3)]
    cols = [b * 3 + c for b in rng.sample(range(3), 3) for c in rng.sample(range(3), 3)]
    full = ["".join(digits[(3 * (r % 3) + r // 3 + c) % 9] for c in cols) for r in rows]
    blanks = set(rng.sample(range(81), rng.randint(30, 58)))
    givens = ["".join("." if 9 * r + c in blanks else full[r][c] for c in range(9)) for r in range(9)]
    assert valid_filling(givens, fill_number_grid(givens)), givens
