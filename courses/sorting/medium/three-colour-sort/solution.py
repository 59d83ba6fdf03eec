def three_colour_sort(nums):
    low = mid = 0
    high = len(nums) - 1
    while mid <= high:
        if nums[mid] == 0:
            nums[low], nums[mid] = nums[mid], nums[low]
            low += 1
            mid += 1
        elif nums[mid] == 1:
            mid += 1
        else:
            nums[mid], nums[high] = nums[high], nums[mid]
            high -= 1
    return nums


# --- tests ---
import itertools

assert three_colour_sort([1, 2, 0, 0, 2, 1, 0]) == [0, 0, 0, 1, 1, 2, 2]
assert three_colour_sort([2, 2, 1]) == [1, 2, 2]
assert three_colour_sort([1]) == [1]
assert three_colour_sort([2, 2, 0, 0]) == [0, 0, 2, 2]
assert all(three_colour_sort(list(p)) == sorted(p) for n in range(7) for p in itertools.product(range(3), repeat=n))
