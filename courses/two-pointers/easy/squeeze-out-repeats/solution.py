def squeeze_repeats(nums):
    if not nums:
        return 0
    write = 1
    for read in range(1, len(nums)):
        if nums[read] != nums[write - 1]:
            nums[write] = nums[read]
            write += 1
    return write


# --- tests ---
sample = [0, 0, 1, 1, 1, 2, 2, 3, 3, 4]
assert squeeze_repeats(sample) == 5 and sample[:5] == [0, 1, 2, 3, 4]
assert squeeze_repeats([]) == 0
assert squeeze_repeats([7]) == 1
same = [2, 2, 2]
assert squeeze_repeats(same) == 1 and same[0] == 2
