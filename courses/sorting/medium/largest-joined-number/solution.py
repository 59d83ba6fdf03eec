from functools import cmp_to_key


def largest_joined(nums):
    parts = [str(x) for x in nums]

    def order(a, b):
        if a + b > b + a:
            return -1
        if a + b < b + a:
            return 1
        return 0

    parts.sort(key=cmp_to_key(order))
    joined = "".join(parts)
    return "0" if joined[0] == "0" else joined


# --- tests ---
assert largest_joined([10, 2]) == "210"
assert largest_joined([3, 30, 34, 5, 9]) == "9534330"
assert largest_joined([0, 0]) == "0"
assert largest_joined([1]) == "1"
assert largest_joined([121, 12]) == "12121"
