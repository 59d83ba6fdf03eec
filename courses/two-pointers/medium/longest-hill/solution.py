def longest_hill(a):
    n = len(a)
    best = 0
    start = 0
    while start < n - 1:
        end = start
        if a[end + 1] > a[end]:
            while end + 1 < n and a[end + 1] > a[end]:
                end += 1
            if end + 1 < n and a[end + 1] < a[end]:
                while end + 1 < n and a[end + 1] < a[end]:
                    end += 1
                best = max(best, end - start + 1)
        start = max(end, start + 1)
    return best


# --- tests ---
assert longest_hill([2, 1, 4, 7, 3, 2, 5]) == 5
assert longest_hill([2, 2, 2]) == 0
assert longest_hill([]) == 0
assert longest_hill([1, 2, 3]) == 0
assert longest_hill([0, 1, 0, 1, 0]) == 3
assert longest_hill([1, 3, 2, 2, 1, 5, 9, 4]) == 4
