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
import random

assert sorted(dotted_addresses("7011025")) == sorted(
    ["7.0.110.25", "70.1.10.25", "70.1.102.5", "70.11.0.25", "70.110.2.5"])
assert sorted(dotted_addresses("10010")) == sorted(["1.0.0.10", "10.0.1.0"])
assert dotted_addresses("900000") == []
assert dotted_addresses("0700") == ["0.7.0.0"]
assert dotted_addresses("300300") == ["30.0.30.0"]
assert sorted(dotted_addresses("99999")) == ["9.9.9.99", "9.9.99.9", "9.99.9.9", "99.9.9.9"]
assert dotted_addresses("") == []
assert dotted_addresses("123") == []
assert dotted_addresses("1234567890123") == []


def brute(digits):
    # Every placement of three dots between the digits, then check the four parts.
    n, found = len(digits), []
    for a in range(1, n):
        for b in range(a + 1, n):
            for c in range(b + 1, n):
                parts = [digits[:a], digits[a:b], digits[b:c], digits[c:]]
                if all(p == "0" or (p[0] != "0" and int(p) <= 255) for p in parts):
                    found.append(".".join(parts))
    return sorted(found)


rng = random.Random(7304)
for _ in range(400):
    digits = "".join(rng.choice("0012259") for _ in range(rng.randint(0, 14)))
    assert sorted(dotted_addresses(digits)) == brute(digits), digits
