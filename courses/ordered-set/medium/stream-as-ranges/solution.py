from bisect import bisect_right


class StreamRanges:
    def __init__(self):
        self.starts = []
        self.ends = {}

    def add(self, v):
        i = bisect_right(self.starts, v) - 1
        if i >= 0 and self.ends[self.starts[i]] >= v:
            return
        joins_left = i >= 0 and self.ends[self.starts[i]] == v - 1
        joins_right = i + 1 < len(self.starts) and self.starts[i + 1] == v + 1
        if joins_left and joins_right:
            right = self.starts.pop(i + 1)
            self.ends[self.starts[i]] = self.ends.pop(right)
        elif joins_left:
            self.ends[self.starts[i]] = v
        elif joins_right:
            right = self.starts[i + 1]
            self.starts[i + 1] = v
            self.ends[v] = self.ends.pop(right)
        else:
            self.starts.insert(i + 1, v)
            self.ends[v] = v

    def ranges(self):
        return [[s, self.ends[s]] for s in self.starts]


# --- tests ---
sr = StreamRanges()
for v in (1, 3, 7, 2, 6):
    sr.add(v)
assert sr.ranges() == [[1, 3], [6, 7]]
assert StreamRanges().ranges() == []
sr2 = StreamRanges()
for v in (5, 5, 4, 6, 0):
    sr2.add(v)
assert sr2.ranges() == [[0, 0], [4, 6]]
