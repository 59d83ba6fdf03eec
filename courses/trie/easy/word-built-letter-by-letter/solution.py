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
assert built_letter_by_letter(["w", "wo", "wor", "worl", "world"]) == "world"
assert built_letter_by_letter(["a", "banana", "app", "appl", "ap", "apply", "apple"]) == "apple"
assert built_letter_by_letter(["abc"]) == ""
assert built_letter_by_letter(["b", "a"]) == "a"
assert built_letter_by_letter(["b", "ba", "banan", "banana"]) == "ba"
