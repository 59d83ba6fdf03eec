class WildDictionary:
    def __init__(self):
        self.root = {}

    def add(self, word):
        node = self.root
        for ch in word:
            node = node.setdefault(ch, {})
        node["$"] = True

    def search(self, pattern):
        stack = [(self.root, 0)]
        while stack:
            node, i = stack.pop()
            if i == len(pattern):
                if "$" in node:
                    return True
                continue
            ch = pattern[i]
            if ch == ".":
                stack.extend((child, i + 1) for key, child in node.items() if key != "$")
            elif ch in node:
                stack.append((node[ch], i + 1))
        return False


# --- tests ---
import random
import re

d = WildDictionary()
for w in ("cot", "cat", "coat"):
    d.add(w)
assert [d.search(p) for p in ("c.t", "co.t", "coa", "..", "d.t")] == [True, True, False, False, False]
assert d.search("...") is True and d.search("....") is True and d.search(".....") is False

rng = random.Random(656)
for _ in range(100):
    d, added = WildDictionary(), []
    for _ in range(30):
        if rng.random() < 0.4:
            w = "".join(rng.choice("ab") for _ in range(rng.randint(1, 4)))
            d.add(w)
            added.append(w)
        else:
            p = "".join(rng.choice("ab.") for _ in range(rng.randint(1, 4)))
            assert d.search(p) is any(re.fullmatch(p, w) for w in added), (added, p)
