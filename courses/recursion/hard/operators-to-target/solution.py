def operators_to_target(num, target):
    out = []

    def go(pos, expr, value, last):
        if pos == len(num):
            if value == target:
                out.append(expr)
            return
        for end in range(pos + 1, len(num) + 1):
            text = num[pos:end]
            if len(text) > 1 and text[0] == "0":
                break
            x = int(text)
            if pos == 0:
                go(end, text, x, x)
                continue
            go(end, expr + "+" + text, value + x, x)
            go(end, expr + "-" + text, value - x, -x)
            go(end, expr + "*" + text, value - last + last * x, last * x)

    go(0, "", 0, 0)
    return sorted(out)


# --- tests ---
assert operators_to_target("123", 6) == ["1*2*3", "1+2+3"]
assert operators_to_target("105", 5) == ["1*0+5", "10-5"]
assert operators_to_target("00", 0) == ["0*0", "0+0", "0-0"]
assert operators_to_target("5", 5) == ["5"]
assert operators_to_target("3456237490", 9191) == []
