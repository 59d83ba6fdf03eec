def three_colour_sort(colours):
    low, mid, high = 0, 0, len(colours) - 1
    while mid <= high:
        c = colours[mid]
        if c == 0:
            colours[low], colours[mid] = colours[mid], colours[low]
            low += 1
            mid += 1
        elif c == 1:
            mid += 1
        else:
            colours[mid], colours[high] = colours[high], colours[mid]
            high -= 1
    return colours


# --- tests ---
assert three_colour_sort([2, 0, 2, 1, 1, 0]) == [0, 0, 1, 1, 2, 2]
assert three_colour_sort([2, 0, 1]) == [0, 1, 2]
assert three_colour_sort([]) == []
assert three_colour_sort([1]) == [1]
assert three_colour_sort([2, 2, 0, 0]) == [0, 0, 2, 2]
assert three_colour_sort([2, 1, 0, 2, 0]) == [0, 0, 1, 2, 2]
