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
puzzle = ["96..8....", "4..739...", ".35....4.", "5...4...6", "2..5.6..7",
          "8...1...4", ".4....15.", "...273..9", "....5..83"]
solved = ["962485371", "481739625", "735621948", "593847216", "214596837",
          "876312594", "347968152", "158273469", "629154783"]
assert fill_number_grid(puzzle) == solved
assert fill_number_grid(solved) == solved
one_blank = [solved[0].replace("9", ".", 1)] + solved[1:]
assert fill_number_grid(one_blank) == solved
assert fill_number_grid(["12345678.", "........9"] + ["........."] * 7) is None
