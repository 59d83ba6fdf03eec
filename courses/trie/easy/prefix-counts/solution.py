def prefix_counts(words, queries):
    root = {}
    for w in words:
        node = root
        for ch in w:
            node = node.setdefault(ch, {"#": 0})     # "#" holds the count of words through here
            node["#"] += 1
    out = []
    for q in queries:
        node = root
        for ch in q:
            node = node.get(ch)
            if node is None:
                break
        out.append(node["#"] if node is not None else 0)
    return out


# --- tests ---
import random

assert prefix_counts(["pan", "panda", "pant", "ant", "pan"], ["pan", "pa", "ant", "pandas"]) == [4, 4, 1, 0]
assert prefix_counts(["ox"], ["o", "ox", "oxen", "x"]) == [1, 1, 0, 0]
assert prefix_counts(["ab", "ab", "ab"], ["a"]) == [3]          # repeats count each time
assert prefix_counts(["abc"], ["abc", "abc"]) == [1, 1]         # repeated queries are answered twice


def brute(words, queries):
    return [sum(1 for w in words if w.startswith(q)) for q in queries]


rng = random.Random(645)
for _ in range(300):
    words = ["".join(rng.choice("ab") for _ in range(rng.randint(1, 4))) for _ in range(rng.randint(1, 8))]
    queries = ["".join(rng.choice("ab") for _ in range(rng.randint(1, 4))) for _ in range(rng.randint(1, 5))]
    assert prefix_counts(words, queries) == brute(words, queries), (words, queries)
