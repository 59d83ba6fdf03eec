def customers_without_orders(customers, orders):
    ordered = {o["customer_id"] for o in orders}
    return [c["name"] for c in customers if c["id"] not in ordered]


# --- tests ---
customers = [{"id": 1, "name": "Ana"}, {"id": 2, "name": "Bo"}, {"id": 3, "name": "Cy"}]
assert customers_without_orders(customers, [{"id": 10, "customer_id": 2}]) == ["Ana", "Cy"]
assert customers_without_orders(customers, [{"id": 10, "customer_id": 3},
                                            {"id": 11, "customer_id": 1}]) == ["Bo"]
others = [{"id": 4, "name": "Dee"}, {"id": 7, "name": "Eli"}, {"id": 9, "name": "Fay"}]
assert customers_without_orders(others, [{"id": 20, "customer_id": 7},
                                         {"id": 21, "customer_id": 7}]) == ["Dee", "Fay"]
assert customers_without_orders(customers, []) == ["Ana", "Bo", "Cy"]
assert customers_without_orders([], [{"id": 1, "customer_id": 5}]) == []
assert customers_without_orders(customers, [{"id": i, "customer_id": 1 + i % 3}
                                            for i in range(9)]) == []
