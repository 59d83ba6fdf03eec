def all_orderings(nums):
    nums = list(nums)
    out = []

    def build(i):
        if i == len(nums):
            out.append(nums[:])
            return
        for j in range(i, len(nums)):
            nums[i], nums[j] = nums[j], nums[i]
            build(i + 1)
            nums[i], nums[j] = nums[j], nums[i]

    build(0)
    return out


# --- tests ---
import itertools

assert all_orderings([7, -2, 5]) == [[7, -2, 5], [7, 5, -2], [-2, 7, 5], [-2, 5, 7], [5, -2, 7], [5, 7, -2]]
assert all_orderings([]) == [[]]
assert all_orderings([9]) == [[9]]
for n in range(1, 8):
    values = [3 * i - 10 for i in range(n)]
    got = all_orderings(values)
    assert sorted(got) == sorted(list(p) for p in itertools.permutations(values)), n
    assert len({tuple(p) for p in got}) == len(got)
