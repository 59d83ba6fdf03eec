def encode(strings):
    return "".join(f"{len(s)}#{s}" for s in strings)


def decode(text):
    out, i = [], 0
    while i < len(text):
        mark = text.index("#", i)                    # the digits before it are a length
        n = int(text[i:mark])
        out.append(text[mark + 1:mark + 1 + n])
        i = mark + 1 + n
    return out


# --- tests ---
import random

assert encode(["4#", "", "ab#c"]) == "2#4#0#4#ab#c"
assert decode("2#4#0#4#ab#c") == ["4#", "", "ab#c"]
assert encode([]) == "" and decode("") == []
assert encode([""]) == "0#" and decode("0#") == [""]
assert encode(["12345678901"]) == "11#12345678901"
assert decode("11#12345678901") == ["12345678901"]
for sample in (["#", "##", "3#"], ["a,b", "\n", "ü→ß"], ["", "", ""], ["x" * 400] * 3):
    assert decode(encode(sample)) == sample

rng = random.Random(623)
alphabet = "ab09#,\n é"
seen = {}
for _ in range(500):
    strings = ["".join(rng.choice(alphabet) for _ in range(rng.randint(0, 12)))
               for _ in range(rng.randint(0, 5))]
    packed = encode(strings)
    assert decode(packed) == strings
    assert seen.setdefault(packed, strings) == strings   # different lists, different encodings
