def built_letter_by_letter(words):
    root = {}
    for w in words:
        node = root
        for ch in w:
            node = node.setdefault(ch, {})
        node["$"] = True
    best = ""
    stack = [(root, "")]
    while stack:
        node, word = stack.pop()
        if len(word) > len(best) or (len(word) == len(best) and word < best):
            best = word
        for ch in sorted((c for c in node if c != "$"), reverse=True):
            if "$" in node[ch]:
                stack.append((node[ch], word + ch))
    return best


# --- tests ---
import random

assert built_letter_by_letter(["t", "to", "top", "tops", "tow", "towe", "towel", "x"]) == "towel"
assert built_letter_by_letter(["m", "ma", "map", "mat", "q"]) == "map"
assert built_letter_by_letter(["ab", "abc"]) == ""
assert built_letter_by_letter(["s", "sea", "seal"]) == "s"      # "sea" is listed but not buildable
assert built_letter_by_letter(["b", "a"]) == "a"


def brute(words):
    listed = set(words)
    good = [w for w in listed if all(w[:k] in listed for k in range(1, len(w) + 1))]
    return min(good, key=lambda w: (-len(w), w), default="")


rng = random.Random(634)
for _ in range(300):
    words = ["".join(rng.choice("ab") for _ in range(rng.randint(1, 4))) for _ in range(rng.randint(1, 8))]
    assert built_letter_by_letter(words) == brute(words), words
