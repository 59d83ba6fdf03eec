def every_room_open(rooms):
    seen, stack = {0}, [0]
    while stack:
        for key in rooms[stack.pop()]:
            if key not in seen:
                seen.add(key)
                stack.append(key)
    return len(seen) == len(rooms)


# --- tests ---
assert every_room_open([[2], [], [3, 1], [4], []]) is True
assert every_room_open([[1], [0, 3], [4], [1], [2]]) is False
for rooms, expected in [
    ([[]], True),                          # only the open room
    ([[], [0]], False),                    # no room holds the key to room 1
    ([[1, 1, 1], [0, 0]], True),           # repeated keys
    ([[1], [2], [3], [0]], True),          # a ring of rooms
    ([[0], [1]], False),                   # a room holding its own key
]:
    assert every_room_open(rooms) is expected, rooms
