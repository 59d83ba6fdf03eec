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
products = ["mobile", "mouse", "moneypot", "monitor", "mousepad"]
assert typing_suggestions(products, "mouse") == [
    ["mobile", "moneypot", "monitor"], ["mobile", "moneypot", "monitor"],
    ["mouse", "mousepad"], ["mouse", "mousepad"], ["mouse", "mousepad"]]
assert typing_suggestions(["havana"], "tatiana") == [[]] * 7
assert typing_suggestions(["bags", "baggage", "banner", "box", "cloths"], "bags") == [
    ["baggage", "bags", "banner"], ["baggage", "bags", "banner"], ["baggage", "bags"], ["bags"]]
assert typing_suggestions(["ab"], "abc") == [["ab"], ["ab"], []]
