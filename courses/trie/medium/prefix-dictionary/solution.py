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
d = PrefixDictionary()
d.add("apple")
assert d.contains("apple") is True
assert d.contains("app") is False
assert d.has_prefix("app") is True
d.add("app")
assert d.contains("app") is True
assert d.has_prefix("b") is False
assert d.contains("apples") is False
assert d.has_prefix("") is True
