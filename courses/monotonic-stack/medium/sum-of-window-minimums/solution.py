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


# --- tests ---
import random


def _slow(arr):
    # Every subarray, its minimum taken directly.
    return sum(min(arr[i:j + 1]) for i in range(len(arr)) for j in range(i, len(arr)))


assert sum_of_minimums([4, 2, 5, 2]) == 25
assert sum_of_minimums([3, 9, 1]) == 18
assert sum_of_minimums([2, 2]) == 6
assert sum_of_minimums([7]) == 7
sample = [(i * 7) % 5 + 1 for i in range(30)]
assert sum_of_minimums(sample) == _slow(sample)
# The modulus matters: 40,000 copies of 50,000 sum to far more than 10^9 + 7.
n = 40000
assert sum_of_minimums([50000] * n) == 50000 * (n * (n + 1) // 2) % (10 ** 9 + 7)

rng = random.Random(8870)
for _ in range(300):
    arr = [rng.randint(1, 4) for _ in range(rng.randint(1, 10))]
    assert sum_of_minimums(arr) == _slow(arr), arr
