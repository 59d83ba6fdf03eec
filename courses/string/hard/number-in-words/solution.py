SMALL = ("Zero One Two Three Four Five Six Seven Eight Nine Ten Eleven Twelve Thirteen "
         "Fourteen Fifteen Sixteen Seventeen Eighteen Nineteen").split()
TENS = "_ _ Twenty Thirty Forty Fifty Sixty Seventy Eighty Ninety".split()
SCALES = ["", "Thousand", "Million", "Billion"]


def below_thousand(n):
    words = []
    if n >= 100:
        words += [SMALL[n // 100], "Hundred"]
        n %= 100
    if n >= 20:
        words.append(TENS[n // 10])
        n %= 10
    if n:
        words.append(SMALL[n])
    return words


def number_in_words(n):
    if n == 0:
        return "Zero"
    words = []
    scale = 0
    while n:
        n, group = divmod(n, 1000)
        if group:
            words = below_thousand(group) + ([SCALES[scale]] if scale else []) + words
        scale += 1
    return " ".join(words)


# --- tests ---
import random

cases = [
    (405, "Four Hundred Five"),
    (7000019, "Seven Million Nineteen"),             # empty thousands group
    (2000300017, "Two Billion Three Hundred Thousand Seventeen"),
    (0, "Zero"),
    (20, "Twenty"),
    (1000, "One Thousand"),
    (2 ** 31 - 1, "Two Billion One Hundred Forty Seven Million Four Hundred "
                  "Eighty Three Thousand Six Hundred Forty Seven"),
    (10 ** 12 - 1, "Nine Hundred Ninety Nine Billion Nine Hundred Ninety Nine Million Nine Hundred "
                   "Ninety Nine Thousand Nine Hundred Ninety Nine"),
]
for n, expected in cases:
    assert number_in_words(n) == expected, n


# Cross-check: read the words back into a number.
WORD_VALUE = {w: k for k, w in enumerate(SMALL)}
WORD_VALUE.update({w: 10 * k for k, w in enumerate(TENS) if k >= 2})
SCALE_VALUE = {"Thousand": 10 ** 3, "Million": 10 ** 6, "Billion": 10 ** 9}


def read_words(text):
    total = group = 0
    for w in text.split():
        if w == "Hundred":
            group *= 100
        elif w in SCALE_VALUE:
            total += group * SCALE_VALUE[w]
            group = 0
        else:
            group += WORD_VALUE[w]
    return total + group


rng = random.Random(273)
for _ in range(2000):
    n = rng.choice([rng.randint(0, 2000), rng.randint(0, 10 ** 7), rng.randint(0, 10 ** 12 - 1)])
    text = number_in_words(n)
    assert read_words(text) == n and "  " not in text and text == text.strip(), n

# Every number below 1000 is spelled with at most one "Hundred" and never with a scale word.
assert all("Thousand" not in number_in_words(n) and number_in_words(n).count("Hundred") <= 1 for n in range(1000))
