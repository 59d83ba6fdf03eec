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
assert turn_around(3) == ["101", "111", "181", "609", "619", "689", "808", "818", "888", "906", "916", "986"]
assert turn_around(4) == ["1001", "1111", "1691", "1881", "1961", "6009", "6119", "6699", "6889", "6969",
                          "8008", "8118", "8698", "8888", "8968", "9006", "9116", "9696", "9886", "9966"]
assert turn_around(1) == ["0", "1", "8"]
assert turn_around(2) == ["11", "69", "88", "96"]
assert len(turn_around(12)) == 4 * 5 ** 5

rot = {"0": "0", "1": "1", "6": "9", "8": "8", "9": "6"}


def turns_into_itself(x):
    return all(c in rot for c in x) and "".join(rot[c] for c in reversed(x)) == x


# Against checking every number with n digits.
for n in range(1, 6):
    low = 0 if n == 1 else 10 ** (n - 1)
    assert turn_around(n) == [str(v) for v in range(low, 10 ** n) if turns_into_itself(str(v))], n
