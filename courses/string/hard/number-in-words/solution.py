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
assert number_in_words(123) == "One Hundred Twenty Three"
assert number_in_words(1000010) == "One Million Ten"
assert number_in_words(0) == "Zero"
assert number_in_words(20) == "Twenty"
assert number_in_words(2**31 - 1) == ("Two Billion One Hundred Forty Seven Million Four Hundred "
                                      "Eighty Three Thousand Six Hundred Forty Seven")
