def justify(words, width):
    lines = []
    i = 0
    while i < len(words):
        j, letters = i, len(words[i])
        while j + 1 < len(words) and letters + len(words[j + 1]) + (j + 1 - i) <= width:
            j += 1
            letters += len(words[j])
        gaps = j - i
        if j == len(words) - 1 or gaps == 0:
            line = " ".join(words[i:j + 1])
            lines.append(line + " " * (width - len(line)))
        else:
            spaces = width - letters
            each, extra = divmod(spaces, gaps)
            parts = []
            for g, w in enumerate(words[i:j]):
                parts.append(w + " " * (each + (1 if g < extra else 0)))
            parts.append(words[j])
            lines.append("".join(parts))
        i = j + 1
    return lines


# --- tests ---
assert justify(["This", "is", "an", "example", "of", "text", "justification."], 16) == [
    "This    is    an", "example  of text", "justification.  "]
assert justify(["What", "must", "be", "acknowledgment", "shall", "be"], 16) == [
    "What   must   be", "acknowledgment  ", "shall be        "]
assert justify(["a"], 1) == ["a"]
assert justify(["ab", "c", "d"], 4) == ["ab c", "d   "]
assert all(len(line) == 20 for line in justify(["lorem", "ipsum", "dolor", "sit", "amet", "x"] * 5, 20))
