def typing_suggestions(products, search):
    root = {"top": []}
    for word in sorted(products):
        node = root
        for ch in word:
            node = node.setdefault(ch, {"top": []})
            if len(node["top"]) < 3:
                node["top"].append(word)
    out = []
    node = root
    for ch in search:
        node = node.get(ch) if node else None
        out.append(list(node["top"]) if node else [])
    return out


# --- tests ---
import random

assert typing_suggestions(["lamp", "ladder", "lantern", "label", "lamb", "lace"], "lamp") == [
    ["label", "lace", "ladder"], ["label", "lace", "ladder"], ["lamb", "lamp"], ["lamp"]]
assert typing_suggestions(["rose", "rope", "robin", "rust"], "rox") == [
    ["robin", "rope", "rose"], ["robin", "rope", "rose"], []]
assert typing_suggestions(["kiwi"], "pear") == [[]] * 4
assert typing_suggestions(["ab"], "abc") == [["ab"], ["ab"], []]
assert typing_suggestions(["aa", "aa"], "a") == [["aa", "aa"]]         # a repeated product shows twice


def brute(products, search):
    ordered = sorted(products)
    return [[p for p in ordered if p.startswith(search[:i])][:3] for i in range(1, len(search) + 1)]


rng = random.Random(690)
for _ in range(300):
    products = ["".join(rng.choice("abc") for _ in range(rng.randint(1, 4))) for _ in range(rng.randint(1, 8))]
    search = "".join(rng.choice("abc") for _ in range(rng.randint(1, 4)))
    assert typing_suggestions(products, search) == brute(products, search), (products, search)
