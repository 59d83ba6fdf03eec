def shorten_to_roots(roots, sentence):
    trie = {}
    for root in roots:
        node = trie
        for ch in root:
            node = node.setdefault(ch, {})
        node["$"] = True
    out = []
    for word in sentence.split(" "):
        node = trie
        replacement = word
        for i, ch in enumerate(word):
            if ch not in node:
                break
            node = node[ch]
            if "$" in node:
                replacement = word[:i + 1]
                break
        out.append(replacement)
    return " ".join(out)


# --- tests ---
import random

assert shorten_to_roots(["sun", "sung", "mo", "moon"], "the sunny moon sung softly") == "the sun mo sun softly"
assert shorten_to_roots(["pre", "pro"], "present prize profit") == "pre prize pro"
assert shorten_to_roots(["moon", "mo"], "moonlight") == "mo"     # a longer root listed first
assert shorten_to_roots(["x"], "keep me") == "keep me"
assert shorten_to_roots(["ab"], "ab a") == "ab a"               # a word equal to a root; a shorter word


def brute(roots, sentence):
    out = []
    for word in sentence.split(" "):
        matches = [r for r in roots if word.startswith(r)]
        out.append(min(matches, key=len) if matches else word)
    return " ".join(out)


rng = random.Random(689)
for _ in range(300):
    roots = ["".join(rng.choice("ab") for _ in range(rng.randint(1, 3))) for _ in range(rng.randint(1, 4))]
    sentence = " ".join("".join(rng.choice("ab") for _ in range(rng.randint(1, 5))) for _ in range(rng.randint(1, 5)))
    assert shorten_to_roots(roots, sentence) == brute(roots, sentence), (roots, sentence)
