def tidy_path(path):
    stack = []
    for part in path.split("/"):
        if part == "..":
            if stack:
                stack.pop()
        elif part and part != ".":
            stack.append(part)
    return "/" + "/".join(stack)


# --- tests ---
assert tidy_path("/home//user/./docs/../") == "/home/user"
assert tidy_path("/../") == "/"
assert tidy_path("/a/.../b") == "/a/.../b"
assert tidy_path("/") == "/"
assert tidy_path("/a/b/../../c/") == "/c"
