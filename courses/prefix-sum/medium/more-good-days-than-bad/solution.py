def longest_good_stretch(hours):
    first = {}
    total = best = 0
    for i, h in enumerate(hours):
        total += 1 if h > 8 else -1
        if total > 0:
            best = i + 1
        elif total - 1 in first:
            best = max(best, i - first[total - 1])
        first.setdefault(total, i)
    return best


# --- tests ---
assert longest_good_stretch([9, 9, 6, 0, 6, 6, 9]) == 3
assert longest_good_stretch([6, 6, 6]) == 0
assert longest_good_stretch([9]) == 1
assert longest_good_stretch([6, 9, 9]) == 3
assert longest_good_stretch([6, 9, 6, 6, 9, 9, 6]) == 5
