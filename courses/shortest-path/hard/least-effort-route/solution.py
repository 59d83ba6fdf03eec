import heapq


def least_effort(heights):
    rows, cols = len(heights), len(heights[0])
    effort = [[float("inf")] * cols for _ in range(rows)]
    effort[0][0] = 0
    heap = [(0, 0, 0)]
    while heap:
        e, r, c = heapq.heappop(heap)
        if (r, c) == (rows - 1, cols - 1):
            return e
        if e > effort[r][c]:
            continue
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < rows and 0 <= nc < cols:
                new = max(e, abs(heights[r][c] - heights[nr][nc]))
                if new < effort[nr][nc]:
                    effort[nr][nc] = new
                    heapq.heappush(heap, (new, nr, nc))
    return 0


# --- tests ---
assert least_effort([[1, 2, 2], [3, 8, 2], [5, 3, 5]]) == 2
assert least_effort([[1, 2, 3], [3, 8, 4], [5, 3, 5]]) == 1
assert least_effort([[4]]) == 0
assert least_effort([[1, 10, 6, 7, 9, 10, 4, 9]]) == 9
assert least_effort([[1, 2, 1, 1, 1], [1, 2, 1, 2, 1], [1, 2, 1, 2, 1], [1, 2, 1, 2, 1],
                     [1, 1, 1, 2, 1]]) == 0
