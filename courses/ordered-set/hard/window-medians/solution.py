from bisect import bisect_left, insort


def window_medians(nums, k):
    window = sorted(nums[:k])
    out = []
    for i in range(k, len(nums) + 1):
        if k % 2:
            out.append(window[k // 2])
        else:
            out.append((window[k // 2 - 1] + window[k // 2]) / 2)
        if i == len(nums):
            break
        del window[bisect_left(window, nums[i - k])]
        insort(window, nums[i])
    return out


# --- tests ---
import random

assert window_medians([9, 2, 7, 4, 12, 11, 0, 6], 3) == [7, 4, 7, 11, 11, 6]
assert window_medians([5, 1, 8, 3], 2) == [3.0, 4.5, 5.5]
assert window_medians([4], 1) == [4]
assert window_medians([-3, -4], 2) == [-3.5]
assert window_medians([2, 2, 2, 2], 3) == [2, 2]
assert window_medians([9, 2, 7, 4, 4, 11, 0, 6], 3) == [7, 4, 4, 4, 4, 6]
assert window_medians([2**31 - 1, 2**31 - 1], 2) == [2**31 - 1]


def brute(nums, k):
    out = []
    for i in range(len(nums) - k + 1):
        w = sorted(nums[i:i + k])
        out.append(w[k // 2] if k % 2 else (w[k // 2 - 1] + w[k // 2]) / 2)
    return out


rng = random.Random(4053)
for _ in range(300):
    nums = [rng.randint(-6, 6) for _ in range(rng.randint(1, 12))]
    k = rng.randint(1, len(nums))
    assert window_medians(nums, k) == brute(nums, k), (nums, k)
