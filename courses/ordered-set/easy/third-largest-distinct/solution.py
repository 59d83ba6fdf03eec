def third_largest(nums):
    top = []
    for v in nums:
        if v in top:
            continue
        top.append(v)
        top.sort(reverse=True)
        if len(top) > 3:
            top.pop()
    return top[2] if len(top) == 3 else top[0]


# --- tests ---
import random

assert third_largest([8, 14, 3, 9]) == 8
assert third_largest([6, 6, 11, 2, 11]) == 2
assert third_largest([-4, 7, 7]) == 7
assert third_largest([-3 * 10 ** 9, 1, 2]) == -3 * 10 ** 9
assert third_largest([5, 5, 5]) == 5
assert third_largest([12]) == 12


def brute(nums):
    distinct = sorted(set(nums), reverse=True)
    return distinct[2] if len(distinct) >= 3 else distinct[0]


rng = random.Random(7719)
for _ in range(200):
    nums = [rng.randint(-5, 5) for _ in range(rng.randint(1, 9))]
    assert third_largest(nums) == brute(nums), nums
