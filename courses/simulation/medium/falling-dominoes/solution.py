def falling_dominoes(row):
    s = "L" + row + "R"
    out = []
    prev = 0
    for i in range(1, len(s)):
        if s[i] == ".":
            continue
        gap = i - prev - 1
        if prev > 0:
            out.append(s[prev])
        a, b = s[prev], s[i]
        if a == b:
            out.append(a * gap)
        elif a == "L" and b == "R":
            out.append("." * gap)
        else:
            out.append("R" * (gap // 2) + "." * (gap % 2) + "L" * (gap // 2))
        prev = i
    return "".join(out)


# --- tests ---
assert falling_dominoes(".L.R...LR..L..") == "LL.RR.LLRRLL.."
assert falling_dominoes("RR.L") == "RR.L"
assert falling_dominoes(".") == "."
assert falling_dominoes("R..") == "RRR"
assert falling_dominoes("..L") == "LLL"
assert falling_dominoes("R..L") == "RRLL"
