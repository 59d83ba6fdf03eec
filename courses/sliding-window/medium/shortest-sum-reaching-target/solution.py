def shortest_reaching(t, nums):
    best = len(nums) + 1
    total = left = 0
    for right, v in enumerate(nums):
        total += v
        while total >= t:
            best = min(best, right - left + 1)
            total -= nums[left]
            left += 1
    return best if best <= len(nums) else 0


# --- tests ---
import random

assert shortest_reaching(9, [1, 4, 2, 6, 1, 5]) == 3
assert shortest_reaching(20, [3, 3, 3]) == 0
assert shortest_reaching(8, [1, 1, 1, 8]) == 1      # a large value must shrink the window fully
assert shortest_reaching(6, [1, 2, 3]) == 3         # only the whole list reaches it
assert shortest_reaching(2, [2]) == 1


def brute(t, nums):
    lengths = [j - i for i in range(len(nums)) for j in range(i + 1, len(nums) + 1) if sum(nums[i:j]) >= t]
    return min(lengths, default=0)


rng = random.Random(393)
for _ in range(400):
    nums = [rng.randint(1, 9) for _ in range(rng.randint(1, 10))]
    t = rng.randint(1, 40)
    assert shortest_reaching(t, nums) == brute(t, nums), (t, nums)
