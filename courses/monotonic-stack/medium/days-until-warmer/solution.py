def days_until_warmer(temps):
    answer = [0] * len(temps)
    waiting = []
    for i, t in enumerate(temps):
        while waiting and temps[waiting[-1]] < t:
            j = waiting.pop()
            answer[j] = i - j
        waiting.append(i)
    return answer


# --- tests ---
import random

assert days_until_warmer([55, 51, 53, 58, 52, 52, 60, 49]) == [3, 1, 1, 3, 2, 1, 0, 0]
assert days_until_warmer([70, 70, 69]) == [0, 0, 0]
assert days_until_warmer([]) == []
assert days_until_warmer([-5, -12, 0]) == [2, 1, 0]


def brute(temps):
    n = len(temps)
    return [next((j - i for j in range(i + 1, n) if temps[j] > temps[i]), 0) for i in range(n)]


rng = random.Random(5590)
for _ in range(300):
    temps = [rng.randint(-3, 3) for _ in range(rng.randint(0, 12))]
    assert days_until_warmer(temps) == brute(temps), temps
