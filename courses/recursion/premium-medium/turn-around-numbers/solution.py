PAIRS = [("0", "0"), ("1", "1"), ("6", "9"), ("8", "8"), ("9", "6")]


def turn_around(n):
    def build(k, outer):
        if k == 0:
            return [""]
        if k == 1:
            return ["0", "1", "8"]
        out = []
        for core in build(k - 2, False):
            for left, right in PAIRS:
                if outer and left == "0":
                    continue
                out.append(left + core + right)
        return out

    return sorted(build(n, True))


# --- tests ---
assert turn_around(2) == ["11", "69", "88", "96"]
assert turn_around(1) == ["0", "1", "8"]
assert "1001" in turn_around(4) and "0110" not in turn_around(4)
assert len(turn_around(3)) == 12
rot = {"0": "0", "1": "1", "6": "9", "8": "8", "9": "6"}
assert all("".join(rot[c] for c in reversed(x)) == x for x in turn_around(6))
