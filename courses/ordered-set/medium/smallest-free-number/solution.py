import heapq


class Pool:
    def __init__(self):
        self.next_fresh = 1
        self.returned = []
        self.members = set()

    def take(self):
        if self.returned:
            x = heapq.heappop(self.returned)
            self.members.remove(x)
            return x
        self.next_fresh += 1
        return self.next_fresh - 1

    def give_back(self, x):
        if x < self.next_fresh and x not in self.members:
            self.members.add(x)
            heapq.heappush(self.returned, x)


# --- tests ---
p = Pool()
p.give_back(2)
assert [p.take(), p.take(), p.take()] == [1, 2, 3]
p.give_back(1)
assert [p.take(), p.take()] == [1, 4]
q = Pool()
q.take()
q.give_back(1)
q.give_back(1)
assert [q.take(), q.take()] == [1, 2]
