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
import posixpath
import random

assert tidy_path("/srv/./logs//old/../today/") == "/srv/logs/today"
assert tidy_path("/../x/..") == "/"
assert tidy_path("/..hidden/.../y") == "/..hidden/.../y"
for path, tidy in [
    ("/", "/"),
    ("///", "/"),
    ("/a/b/../../c/", "/c"),
    ("/a/./././b", "/a/b"),
    ("/a/../../..", "/"),
]:
    assert tidy_path(path) == tidy, path


def tidy_by_library(path):
    # the standard library's normalisation, except that it keeps exactly two leading slashes
    return "/" + posixpath.normpath(path).lstrip("/")


rng = random.Random(71)
for _ in range(400):
    parts = [rng.choice(["a", "b", ".", "..", "", "...", ".c"]) for _ in range(rng.randint(1, 7))]
    path = "/" + "/".join(parts)
    assert tidy_path(path) == tidy_by_library(path), path
