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
assert window_medians([1, 3, -1, -3, 5, 3, 6, 7], 3) == [1, -1, -1, 3, 5, 6]
assert window_medians([4], 1) == [4]
assert window_medians([1, 2, 3, 4], 2) == [1.5, 2.5, 3.5]
assert window_medians([2, 2, 2, 2], 3) == [2, 2]
assert window_medians([2**31 - 1, 2**31 - 1], 2) == [2**31 - 1]
