def digit_palindrome(x):
    if x < 0 or (x % 10 == 0 and x != 0):
        return False
    rev = 0
    while x > rev:
        rev = rev * 10 + x % 10
        x //= 10
    return x == rev or x == rev // 10


# --- tests ---
assert digit_palindrome(1221) is True
assert digit_palindrome(10) is False
assert digit_palindrome(-121) is False
assert digit_palindrome(0) is True
assert digit_palindrome(12321) is True
assert digit_palindrome(123) is False
