def dotted_addresses(digits):
    n, out, parts = len(digits), [], []

    def go(start):
        left = 4 - len(parts)
        if left == 0:
            if start == n:
                out.append(".".join(parts))
            return
        if not left <= n - start <= 3 * left:
            return
        for length in range(1, 4):
            piece = digits[start:start + length]
            if len(piece) < length or (piece[0] == "0" and length > 1) or int(piece) > 255:
                break
            parts.append(piece)
            go(start + length)
            parts.pop()

    go(0)
    return out


# --- tests ---
assert sorted(dotted_addresses("2502502011")) == ["250.250.20.11", "250.250.201.1"]
assert dotted_addresses("0000") == ["0.0.0.0"]
assert dotted_addresses("") == []
assert dotted_addresses("1111111111111") == []
assert sorted(dotted_addresses("101023")) == ["1.0.10.23", "1.0.102.3", "10.1.0.23", "10.10.2.3", "101.0.2.3"]
