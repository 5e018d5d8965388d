#!/usr/bin/env python3
"""The tests' waits for something that does happen go through the wait limit (tests/support/WaitLimit.h,
TestProbe.waitLimit in QML): a fixed time fails on a loaded machine or under a sanitizer.

usage: test-waits.py check|count|rewrite <repo>
  check    lists each wait with a fixed or default time; fails if there is one
  count    the same, summed by kind, with the timeouts it cannot judge
  rewrite  puts each through the limit
"""
import os
import re
import sys

QUIET = "5000"


def scan_call(text, open_idx, qml):
    """From the '(' at open_idx: (close_idx, [(start, end) of each top-level arg])."""
    depth = 0
    i = open_idx
    args = []
    start = open_idx + 1
    n = len(text)
    while i < n:
        c = text[i]
        if c in "\"'" or (qml and c == "`"):
            q = c
            i += 1
            while i < n and text[i] != q:
                if text[i] == "\\":
                    i += 1
                i += 1
        elif c == "/" and i + 1 < n and text[i + 1] == "/":
            while i < n and text[i] != "\n":
                i += 1
            continue
        elif c == "/" and i + 1 < n and text[i + 1] == "*":
            i = text.index("*/", i) + 1
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append((start, i))
                return i, args
        elif c == "," and depth == 1:
            args.append((start, i))
            start = i + 1
        i += 1
    raise ValueError("unbalanced call at %d" % open_idx)


def in_comment(text, idx):
    line_start = text.rfind("\n", 0, idx) + 1
    return "//" in text[line_start:idx] or text[line_start:idx].lstrip().startswith("*")


LITERAL = re.compile(r"^[\s\d'*+()]+$")
SLOWED = re.compile(r"^(\w+)\s*\*\s*(?:orvelle::test::)?SanitizerSlowdown$")
# Named quiet times: each use goes through the limit.
QUIET_NAMES = {"Timeout", "DriverStepTimeout", "Slow", "FetchWaitMs", "Long", "wait", "timeout",
               "BurstTimeout", "grabMs + 5000", "ToolTimeout"}
PROCESS_DEFAULT = "30000"


class Rewriter:
    def __init__(self, qml, limit):
        self.qml = qml
        self.limit = limit  # "waitLimit" or "TestProbe.waitLimit"
        self.fixed = []      # (kind, where) of each wait that did not go through the limit
        self.review = []     # timeouts that are neither literals nor limits

    def wrap(self, expr):
        return "%s(%s)" % (self.limit, expr.strip())

    def timeout(self, text, arg, where, kind, names_through_limit):
        expr = text[arg[0]:arg[1]]
        e = expr.strip()
        if "waitLimit" in e or e in names_through_limit:
            return None
        slowed = SLOWED.match(e)
        if slowed:
            e = slowed.group(1)
        if LITERAL.match(e) or e in QUIET_NAMES:
            self.fixed.append((kind + " fixed", where))
            return (arg[0], arg[1], expr[:len(expr) - len(expr.lstrip())] + self.wrap(e))
        self.review.append((kind, where, e))
        return None

    def process(self, path, text, names_through_limit):
        edits = []
        if self.qml:
            table = {"tryCompare": 3, "tryVerify": 1, "waitForRendering": 1}
            pattern = re.compile(r"(?<![\w.])(tryCompare|tryVerify|waitForRendering)\s*\(|(\b\w+)\.wait\s*\(")
        else:
            table = {"QTRY_VERIFY": 1, "QTRY_COMPARE": 2, "QTRY_VERIFY2": 2, "qWaitFor": 1}
            pattern = re.compile(r"\b(QTRY_VERIFY2?|QTRY_COMPARE|qWaitFor)(_WITH_TIMEOUT)?\s*\(|(\b\w+)(?:\.|->)wait\s*\(|(?:\.|->)(waitFor(?:Finished|Started|ReadyRead|Connected|BytesWritten|Disconnected|NewConnection))\s*\(")
        for m in pattern.finditer(text):
            if in_comment(text, m.start()):
                continue
            line = text.count("\n", 0, m.start()) + 1
            where = "%s:%d" % (path, line)
            line_text = text[text.rfind("\n", 0, m.start()) + 1:text.find("\n", m.start())]
            if line_text.lstrip().startswith("#define"):
                continue
            open_idx = m.end() - 1
            close_idx, args = scan_call(text, open_idx, self.qml)
            if self.qml:
                name = m.group(1)
                spy = m.group(2)
                if spy is not None:
                    if spy in ("test", "testCase", "root"):
                        continue  # a pause of the test case, not a wait for something
                    name, needed = "wait", 0
                else:
                    needed = table[name]
                with_timeout = False
            else:
                name = m.group(1)
                spy = m.group(3)
                if m.group(4):
                    name = m.group(4)
                    empty = len(args) == 1 and not text[args[0][0]:args[0][1]].strip()
                    if not empty:
                        edit = self.timeout(text, args[0], where, name, names_through_limit)
                        if edit:
                            edits.append(edit)
                    else:
                        self.fixed.append((name + " default", where))
                        edits.append((close_idx, close_idx, self.wrap(PROCESS_DEFAULT)))
                    continue
                if spy is not None:
                    if not re.search(r"QSignalSpy\s+%s\b|QSignalSpy>\s*%s\b|\b%s\s*=\s*(std::make_unique<|new )QSignalSpy" % (spy, spy, spy), text) and not spy.lower().endswith("spy"):
                        self.review.append(("wait", where, spy))
                        continue
                    name, needed = "wait", 0
                    with_timeout = False
                else:
                    needed = table[name]
                    with_timeout = bool(m.group(2))
            empty = len(args) == 1 and not text[args[0][0]:args[0][1]].strip()
            count = 0 if empty else len(args)
            if with_timeout or count > needed:
                edit = self.timeout(text, args[needed], where, name, names_through_limit)
                if edit:
                    edits.append(edit)
                continue
            # the default time of the call
            self.fixed.append((name + " default", where))
            if not self.qml and name.startswith("QTRY"):
                edits.append((m.start(1), m.start(1) + len(name), name + "_WITH_TIMEOUT"))
            sep = "" if count == 0 else ", "
            edits.append((close_idx, close_idx, sep + self.wrap(QUIET)))
        for start, end, new in sorted(edits, key=lambda e: (e[0], e[1]), reverse=True):
            text = text[:start] + new + text[end:]
        return text, bool(edits)


def leading_includes_end(text):
    """Where the file's leading block of includes ends (a .moc include at the end is not in it)."""
    code = re.search(r"^(?!#|//|\s*$|/\*| \*)", text, re.M)
    incs = [x for x in re.finditer(r"^#include .*$", text, re.M)
            if ".moc\"" not in x.group(0) and (not code or x.start() < code.start())]
    return incs[-1].end() if incs else 0


def ensure_cpp_access(text):
    if not re.search(r'#include\s+"WaitLimit.h"', text):
        at = leading_includes_end(text)
        text = text[:at] + '\n#include "WaitLimit.h"' + text[at:]
    if not re.search(r"using namespace orvelle::test;|using orvelle::test::waitLimit;|namespace orvelle::test\s*{", text):
        at = leading_includes_end(text)
        text = text[:at] + "\n\nusing orvelle::test::waitLimit;" + text[at:]
    return text


def ensure_qml_access(text):
    if re.search(r"^import OrvelleTest\b", text, re.M):
        return text
    m = re.search(r"^import QtTest.*$", text, re.M)
    return text[:m.end()] + "\nimport OrvelleTest" + text[m.end():]


def main():
    mode, repo = sys.argv[1], sys.argv[2]
    tests = os.path.join(repo, "tests")
    names = {"ProcessTimeout", "ReadyTimeout"}
    cpp = Rewriter(False, "waitLimit")
    qml = Rewriter(True, "TestProbe.waitLimit")
    for root, _, files in os.walk(tests):
        for f in sorted(files):
            path = os.path.join(root, f)
            rel = os.path.relpath(path, repo)
            if rel.endswith("support/WaitLimit.h") or rel.startswith("tests/fakes/"):
                continue
            if f.endswith((".cpp", ".h")):
                r = cpp
            elif f.endswith((".qml", ".js")):
                r = qml
            else:
                continue
            text = open(path, encoding="utf-8").read()
            new, changed = r.process(rel, text, names)
            if changed and mode == "rewrite":
                if r is cpp:
                    new = ensure_cpp_access(new)
                elif f.startswith("tst_") or "TestCase" in new:
                    new = ensure_qml_access(new)
                open(path, "w", encoding="utf-8").write(new)
    if mode == "check":
        for r in (cpp, qml):
            for kind, where in r.fixed:
                print("%s: %s, not through the wait limit" % (where, kind))
        sys.exit(1 if cpp.fixed or qml.fixed else 0)
    for label, r in (("C++", cpp), ("QML", qml)):
        kinds = {}
        for kind, _ in r.fixed:
            kinds[kind] = kinds.get(kind, 0) + 1
        print("%s: %d waits with a fixed or default time" % (label, len(r.fixed)))
        for k in sorted(kinds):
            print("  %-26s %d" % (k, kinds[k]))
        for kind, where, e in r.review:
            print("  review %s %s: %s" % (kind, where, e))


if __name__ == "__main__":
    main()
