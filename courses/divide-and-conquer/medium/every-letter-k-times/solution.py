from collections import Counter


def every_letter_k_times(s, k):
    counts = Counter(s)
    rare = {ch for ch, c in counts.items() if c < k}
    if not rare:
        return len(s)
    best, piece = 0, []
    for ch in s + next(iter(rare)):
        if ch in rare:
            best = max(best, every_letter_k_times("".join(piece), k))
            piece = []
        else:
            piece.append(ch)
    return best


# --- tests ---
assert every_letter_k_times("xyxyyz", 2) == 5
assert every_letter_k_times("abc", 2) == 0
assert every_letter_k_times("", 1) == 0
assert every_letter_k_times("aaa", 1) == 3
assert every_letter_k_times("aaabb", 3) == 3
assert every_letter_k_times("ababbc", 2) == 5
