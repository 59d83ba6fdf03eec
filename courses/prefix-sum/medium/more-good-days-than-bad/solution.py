def longest_good_stretch(hours):
    first = {}
    total = best = 0
    for i, h in enumerate(hours):
        total += 1 if h > 8 else -1
        if total > 0:
            best = i + 1
        elif total - 1 in first:
            best = max(best, i - first[total - 1])
        first.setdefault(total, i)
    return best


# --- tests ---
import random

cases = [([10, 4, 9, 9, 3, 2, 2, 11], 5), ([8, 8, 5], 0), ([12], 1), ([6, 9, 9], 3),
         ([6, 9, 6, 6, 9, 9, 6], 5)]
for hours, expected in cases:
    assert longest_good_stretch(hours) == expected, hours

rng = random.Random(1124)
for _ in range(300):
    hours = [rng.choice([0, 6, 8, 9, 12]) for _ in range(rng.randint(1, 12))]
    brute = max([j - i for i in range(len(hours)) for j in range(i + 1, len(hours) + 1)
                 if 2 * sum(h > 8 for h in hours[i:j]) > j - i], default=0)
    assert longest_good_stretch(hours) == brute, hours

# Alternating long and short days: the best run starts and ends with a long day.
assert longest_good_stretch([9, 8] * 10000) == 19999
