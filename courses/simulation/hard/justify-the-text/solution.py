def justify(words, width):
    lines = []
    i = 0
    while i < len(words):
        j, letters = i, len(words[i])
        while j + 1 < len(words) and letters + len(words[j + 1]) + (j + 1 - i) <= width:
            j += 1
            letters += len(words[j])
        gaps = j - i
        if j == len(words) - 1 or gaps == 0:
            line = " ".join(words[i:j + 1])
            lines.append(line + " " * (width - len(line)))
        else:
            spaces = width - letters
            each, extra = divmod(spaces, gaps)
            parts = []
            for g, w in enumerate(words[i:j]):
                parts.append(w + " " * (each + (1 if g < extra else 0)))
            parts.append(words[j])
            lines.append("".join(parts))
        i = j + 1
    return lines


# --- tests ---
import random

assert justify(["Tidy", "lines", "need", "even", "gaps", "between", "the", "words."], 16) == [
    "Tidy  lines need", "even        gaps", "between      the", "words.          "]
assert justify(["a", "wonderfully", "long", "word"], 11) == ["a          ", "wonderfully", "long word  "]
assert justify(["x"], 1) == ["x"]
assert justify(["ab", "c", "d"], 4) == ["ab c", "d   "]


def check(words, width, lines):
    # every line has the width, words come back in order, packing is greedy, spacing as stated
    assert all(len(line) == width for line in lines)
    assert " ".join(" ".join(line.split()) for line in lines).split() == words
    rows = [line.split() for line in lines]
    for k, row in enumerate(rows[:-1]):
        nxt = rows[k + 1][0]
        assert len(" ".join(row)) + 1 + len(nxt) > width          # the next word did not fit
        if len(row) > 1:
            inner = lines[k]
            sizes, i = [], len(row[0])
            for w in row[1:]:
                j = inner.index(w, i)
                sizes.append(j - i)
                i = j + len(w)
            assert inner.startswith(row[0]) and inner.endswith(row[-1])
            assert max(sizes) - min(sizes) <= 1 and sizes == sorted(sizes, reverse=True)
        else:
            assert lines[k] == row[0].ljust(width)
    assert lines[-1] == " ".join(rows[-1]).ljust(width)


rng = random.Random(889)
for _ in range(300):
    width = rng.randint(3, 14)
    words = ["".join(rng.choice("abc") for _ in range(rng.randint(1, width))) for _ in range(rng.randint(1, 8))]
    check(words, width, justify(words, width))
