def shared_opening(words):
    if not words:
        return ""
    first = words[0]
    for i, ch in enumerate(first):
        for w in words[1:]:
            if i >= len(w) or w[i] != ch:
                return first[:i]
    return first


# --- tests ---
assert shared_opening(["interview", "internet", "interval"]) == "inter"
assert shared_opening(["dog", "racecar", "car"]) == ""
assert shared_opening([]) == ""
assert shared_opening(["ab", "a"]) == "a"
assert shared_opening(["solo"]) == "solo"
assert shared_opening(["", "abc"]) == ""
