import heapq


def unknown_alphabet(words):
    letters = {ch for w in words for ch in w}
    after = {ch: set() for ch in letters}
    indeg = {ch: 0 for ch in letters}
    for a, b in zip(words, words[1:]):
        for x, y in zip(a, b):
            if x != y:
                if y not in after[x]:
                    after[x].add(y)
                    indeg[y] += 1
                break
        else:
            if len(a) > len(b):
                return ""
    ready = [ch for ch in letters if indeg[ch] == 0]
    heapq.heapify(ready)
    out = []
    while ready:
        ch = heapq.heappop(ready)
        out.append(ch)
        for nxt in after[ch]:
            indeg[nxt] -= 1
            if indeg[nxt] == 0:
                heapq.heappush(ready, nxt)
    return "".join(out) if len(out) == len(letters) else ""


# --- tests ---
assert unknown_alphabet(["wrt", "wrf", "er", "ett", "rftt"]) == "wertf"
assert unknown_alphabet(["abc", "ab"]) == ""
assert unknown_alphabet(["z", "x", "z"]) == ""
assert unknown_alphabet(["z"]) == "z"
assert unknown_alphabet(["ab", "abc"]) == "abc"
