def fair_split_of_work(nums, k):
    def pieces(cap):
        count, run = 1, 0
        for x in nums:
            if run + x > cap:
                count += 1
                run = 0
            run += x
        return count

    lo, hi = max(nums), sum(nums)
    while lo < hi:
        mid = (lo + hi) // 2
        if pieces(mid) <= k:
            hi = mid
        else:
            lo = mid + 1
    return lo


# --- tests ---
assert fair_split_of_work([6, 3, 8, 12, 5], 2) == 17
assert fair_split_of_work([1, 4, 4], 3) == 4
assert fair_split_of_work([5], 1) == 5
assert fair_split_of_work([0, 0, 0], 2) == 0
assert fair_split_of_work([1, 2, 3, 4, 5], 1) == 15
assert fair_split_of_work([10 ** 6] * 4, 2) == 2 * 10 ** 6
