#!/usr/bin/env python3
"""Every file the program, its telephony core and its media library replace whole is written through
WholeFileWriter (platform/wholefile): beside its name, put in place only once every byte went, so that
a full disk leaves the earlier file. A write of a file's whole content with code of its own is found
here: a QSaveFile, a Qt file opened to write without Append or NewOnly, an output file stream without
app, an fopen to write or to update, a POSIX open that truncates or writes without O_APPEND or
O_EXCL, creat(), a copy that overwrites.

What is not a whole-file write passes: a journal or a log appended to, a file made new (NewOnly,
O_EXCL, a temporary file), a file read or opened to read and write in place (a database, a lock), an
in-memory buffer, and Qt's copy, which never replaces a file.

usage: whole-file-writes.py check <repo>
  check  lists each whole-file write of its own under src/ and platform/; fails if there is one
"""
import os
import re
import sys

# The one writer, and the only file a QSaveFile may stand in.
WRITER = os.path.join("platform", "wholefile")
FOLDERS = ("src", "platform")


def blank_comments(text, strings=False):
    """The text with every comment replaced by blanks (line breaks kept), and with strings the
    contents of each string and character literal too; of the same length, so that a place in one
    is the same place in the other."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            raw = c == '"' and i > 0 and text[i - 1] == "R"
            if raw:
                delim_end = text.index("(", i)
                close = ")" + text[i + 1:delim_end] + '"'
                end = text.index(close, delim_end) + len(close)
            else:
                end = i + 1
                while end < n and text[end] != c and text[end] != "\n":
                    end += 2 if text[end] == "\\" else 1
                end += 1
            literal = text[i:end]
            out.append(literal[0] + re.sub(r"[^\n]", " ", literal[1:-1]) + literal[-1] if strings else literal)
            i = end
        elif text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        else:
            out.append(c)
            i += 1
    return "".join(out)


def call_arguments(text, open_idx):
    """The text between the '(' at open_idx and its ')'."""
    depth = 0
    i = open_idx
    while i < len(text):
        c = text[i]
        if c == '"':
            i += 1
            while i < len(text) and text[i] != '"':
                i += 2 if text[i] == "\\" else 1
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return text[open_idx + 1:i]
        i += 1
    return text[open_idx + 1:]


def line_of(text, idx):
    return text.count("\n", 0, idx) + 1


def assigned(text, name):
    """What the file gives a variable named name (its declarations and assignments), joined."""
    found = re.findall(r"\b" + re.escape(name) + r"\s*=(?!=)([^;]*);", text)
    return " ".join(found)


QT_OPEN = re.compile(r"(\w+)\s*(?:\.|->)\s*open\s*\(")
QT_WRITES = re.compile(r"\b(?:WriteOnly|Truncate)\b")
QT_KEEPS = re.compile(r"\b(?:Append|NewOnly)\b")
STREAM = re.compile(r"\b(?:std::)?(o?fstream)\b(?:\s+(\w+))?\s*[({]?")
FOPEN = re.compile(r"\bfopen\s*\(")
POSIX_OPEN = re.compile(r"(?<![\w.>])(?:::)?open(?:at)?\s*\(")
CREAT = re.compile(r"(?<![\w.>])(?:::)?creat\s*\(")
COPY_FILE = re.compile(r"\bcopy_file\s*\(")
SAVE_FILE = re.compile(r"\bQSaveFile\b")


def is_buffer(text, name):
    """Whether the file declares name as an in-memory buffer."""
    name = re.escape(name)
    return re.search(r"\bQBuffer\s*\*?\s*" + name + r"\b|\b" + name + r"\s*=\s*(?:new\s+|std::make_\w+<)QBuffer\b",
                     text) is not None


def directive(code, idx):
    """Whether idx stands on a preprocessor line (an include names a header, it writes nothing)."""
    start = code.rfind("\n", 0, idx) + 1
    return code[start:idx].lstrip().startswith("#")


def findings(text):
    """(line, kind) of each whole-file write of its own in a C++ source."""
    # Forms are looked for outside texts; a call's arguments (fopen's mode) are read with them.
    code = blank_comments(text)
    bare = blank_comments(text, strings=True)
    found = []
    for m in SAVE_FILE.finditer(bare):
        found.append((m.start(), "QSaveFile"))
    for m in QT_OPEN.finditer(bare):
        receiver = m.group(1)
        args = call_arguments(code, m.end() - 1)
        if re.fullmatch(r"\s*\w+\s*", args):
            # A mode given by name: what the file gives that name.
            args = assigned(code, args.strip())
        if not QT_WRITES.search(args) or QT_KEEPS.search(args) or is_buffer(code, receiver):
            continue
        found.append((m.start(), "file opened to write"))
    for m in STREAM.finditer(bare):
        kind, name = m.group(1), m.group(2)
        rest = code[m.end():code.find(";", m.end())]
        if kind == "fstream" and not re.search(r"\bout\b", rest):
            continue
        if re.search(r"\bapp\b", rest):
            continue
        if name is None and not rest.strip():
            continue  # a type named, no stream made
        found.append((m.start(), "output file stream"))
    for m in FOPEN.finditer(bare):
        args = call_arguments(code, m.end() - 1)
        mode = re.findall(r'"([^"]*)"', args)
        if mode and ("w" in mode[-1] or "+" in mode[-1]) and "a" not in mode[-1]:
            found.append((m.start(), "fopen to write"))
    for m in POSIX_OPEN.finditer(bare):
        args = call_arguments(code, m.end() - 1)
        if "O_TRUNC" in args or ("O_WRONLY" in args and "O_APPEND" not in args and "O_EXCL" not in args):
            found.append((m.start(), "open to write"))
    for m in CREAT.finditer(bare):
        found.append((m.start(), "creat"))
    for m in COPY_FILE.finditer(bare):
        if "overwrite_existing" in call_arguments(code, m.end() - 1):
            found.append((m.start(), "copy over a file"))
    return sorted((line_of(code, at), kind) for at, kind in found if not directive(code, at))


def sources(repo):
    for folder in FOLDERS:
        for root, _, files in os.walk(os.path.join(repo, folder)):
            rel = os.path.relpath(root, repo)
            if rel == WRITER or rel.startswith(WRITER + os.sep):
                continue
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    yield os.path.join(root, name)


def check(repo):
    failures = 0
    for path in sources(repo):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for line, kind in findings(text):
            print("%s:%d: %s, a whole-file write of its own: write it through WholeFileWriter"
                  % (os.path.relpath(path, repo), line, kind))
            failures += 1
    if failures:
        print("%d whole-file writes of their own" % failures)
        return 1
    return 0


def main(argv):
    if len(argv) != 3 or argv[1] != "check":
        print(__doc__, file=sys.stderr)
        return 2
    return check(argv[2])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
