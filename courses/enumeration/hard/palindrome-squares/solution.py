def palindrome_squares(low, high):
    count = 0
    for h in range(1, 100000):
        s = str(h)
        for root in (int(s + s[-2::-1]), int(s + s[::-1])):
            sq = root * root
            if low <= sq <= high and str(sq) == str(sq)[::-1]:
                count += 1
    return count


# --- tests ---
def brute(low, high):
    out, r = 0, 1
    while r * r <= high:
        sq = r * r
        if sq >= low and str(r) == str(r)[::-1] and str(sq) == str(sq)[::-1]:
            out += 1
        r += 1
    return out


assert palindrome_squares(100, 50000) == 7
assert palindrome_squares(5, 8) == 0
assert palindrome_squares(1, 3) == 1
assert palindrome_squares(10, 500) == 2
assert palindrome_squares(1, 10 ** 6) == brute(1, 10 ** 6)
assert palindrome_squares(10 ** 5, 3 * 10 ** 7) == brute(10 ** 5, 3 * 10 ** 7)
assert palindrome_squares(1, 5 * 10 ** 17) == 70
