import heapq
from collections import Counter


def no_twin_neighbours(s):
    heap = [(-c, ch) for ch, c in Counter(s).items()]
    heapq.heapify(heap)
    out = []
    held = None
    while heap:
        count, ch = heapq.heappop(heap)
        out.append(ch)
        if held:
            heapq.heappush(heap, held)
        held = (count + 1, ch) if count + 1 < 0 else None
    return "".join(out) if not held else ""


def _ok(s, r):
    return sorted(s) == sorted(r) and all(a != b for a, b in zip(r, r[1:]))


# --- tests ---
assert no_twin_neighbours("aab") == "aba"
assert no_twin_neighbours("aaab") == ""
assert no_twin_neighbours("a") == "a"
assert _ok("aaabbc", no_twin_neighbours("aaabbc"))
assert no_twin_neighbours("aa") == ""
