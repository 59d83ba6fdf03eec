def clock_lamp_readings(k):
    return [f"{h}:{m:02d}" for h in range(12) for m in range(60)
            if bin(h).count("1") + bin(m).count("1") == k]


# --- tests ---
assert clock_lamp_readings(8) == ["7:31", "7:47", "7:55", "7:59", "11:31", "11:47", "11:55", "11:59"]
assert clock_lamp_readings(0) == ["0:00"]
assert clock_lamp_readings(10) == []
assert clock_lamp_readings(9) == []
assert clock_lamp_readings(2)[:3] == ["0:03", "0:05", "0:06"]
assert "1:00" in clock_lamp_readings(1) and "10:00" in clock_lamp_readings(2)
assert sum(len(clock_lamp_readings(k)) for k in range(11)) == 720
