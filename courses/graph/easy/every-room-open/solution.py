def every_room_open(rooms):
    seen, stack = {0}, [0]
    while stack:
        for key in rooms[stack.pop()]:
            if key not in seen:
                seen.add(key)
                stack.append(key)
    return len(seen) == len(rooms)


# --- tests ---
assert every_room_open([[1], [2], [3], []]) is True
assert every_room_open([[1, 3], [3, 0, 1], [2], [0]]) is False
assert every_room_open([[]]) is True
assert every_room_open([[], [0]]) is False
assert every_room_open([[1, 1, 1], [0, 0]]) is True
