def can_mirror(s):
    odd = set()
    for ch in s:
        if ch in odd:
            odd.remove(ch)
        else:
            odd.add(ch)
    return len(odd) <= 1


# --- tests ---
assert can_mirror("carerac") is True
assert can_mirror("code") is False
assert can_mirror("a") is True
assert can_mirror("aab") is True
assert can_mirror("aabbccd") is True
assert can_mirror("abcabd") is False
