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
assert shorten_to_roots(["cat", "bat", "rat"], "the cattle was rattled by the battery") == \
    "the cat was rat by the bat"
assert shorten_to_roots(["a", "b", "c"], "aadsfasf absbs bbab cadsfafs") == "a a b c"
assert shorten_to_roots(["catt", "cat"], "cattle") == "cat"
assert shorten_to_roots([], "keep me") == "keep me"
