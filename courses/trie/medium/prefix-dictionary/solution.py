class PrefixDictionary:
    def __init__(self):
        self.root = {}

    def add(self, word):
        node = self.root
        for ch in word:
            node = node.setdefault(ch, {})
        node["$"] = True

    def _walk(self, s):
        node = self.root
        for ch in s:
            if ch not in node:
                return None
            node = node[ch]
        return node

    def contains(self, word):
        node = self._walk(word)
        return node is not None and "$" in node

    def has_prefix(self, prefix):
        return self._walk(prefix) is not None


# --- tests ---
import random

d = PrefixDictionary()
d.add("stone")
d.add("stop")
assert d.has_prefix("sto") is True
assert d.contains("sto") is False
assert d.contains("stop") is True
assert d.has_prefix("stones") is False
d.add("st")
assert d.contains("st") is True
assert d.has_prefix("t") is False
assert d.contains("stones") is False and d.has_prefix("stone") is True

rng = random.Random(678)
for _ in range(100):
    d, added = PrefixDictionary(), set()
    for _ in range(40):
        w = "".join(rng.choice("ab") for _ in range(rng.randint(1, 4)))
        op = rng.choice(("add", "contains", "has_prefix"))
        if op == "add":
            d.add(w)
            added.add(w)
        elif op == "contains":
            assert d.contains(w) is (w in added)
        else:
            assert d.has_prefix(w) is any(a.startswith(w) for a in added)
