def sum_of_minimums(arr, mod=10**9 + 7):
    n = len(arr)
    left, right = [0] * n, [0] * n
    stack = []
    for i in range(n):
        while stack and arr[stack[-1]] > arr[i]:
            stack.pop()
        left[i] = i - (stack[-1] if stack else -1)
        stack.append(i)
    stack = []
    for i in range(n - 1, -1, -1):
        while stack and arr[stack[-1]] >= arr[i]:
            stack.pop()
        right[i] = (stack[-1] if stack else n) - i
        stack.append(i)
    return sum(a * l * r for a, l, r in zip(arr, left, right)) % mod


def _slow(arr):
    return sum(min(arr[i:j + 1]) for i in range(len(arr)) for j in range(i, len(arr)))


# --- tests ---
assert sum_of_minimums([3, 1, 2, 4]) == 17
assert sum_of_minimums([2, 2]) == 6
assert sum_of_minimums([7]) == 7
sample = [(i * 7) % 5 + 1 for i in range(30)]
assert sum_of_minimums(sample) == _slow(sample)
