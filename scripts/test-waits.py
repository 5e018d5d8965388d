#!/usr/bin/env python3
"""The tests' waits for something that does happen go through the wait limit (tests/support/WaitLimit.h,
TestProbe.waitLimit in QML): a fixed time fails on a loaded machine or under a sanitizer. So does a
bound on the time something took (a timer's elapsed() against a fixed time), and a loop that waits
until a value has held still for a fixed time proves nothing but the pause: it waits out a time
where it should wait for what does happen.

usage: test-waits.py check|count|rewrite <repo>
  check    lists each wait or time bound with a fixed or default time, and each quiet loop; fails if
           there is one
  count    the same, summed by kind, with the timeouts it cannot judge
  rewrite  puts each wait and time bound through the limit (a quiet loop is left to a person)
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
# A time made of numbers and constants alone (by the house style a constant's name begins with a
# capital, or is a class's: Tovik7Service::RpcTimeoutMs): the same on every machine.
CONSTANT_TIME = re.compile(r"^(?:[\s\d'*+\-/()]|\b[A-Z]\w*(?:::\w+)*\b|\b\w+::[A-Z]\w*\b)+$")
# A name given the wait limit in the file: "bound = waitLimit(...)", "deadline(waitLimit(...))".
LIMITED_NAME = re.compile(r"\b(\w+)\s*(?:=|\(|\{)\s*(?:orvelle::test::|TestProbe\.)?waitLimit\s*\(")


def through_limit(expr, names):
    return "waitLimit" in expr or expr in names or any(w in names for w in re.findall(r"\b\w+\b", expr))


def end_of_operand(text, idx):
    """Where the operand that starts at idx ends: a top-level ',', ')', ';', '&&', '||' or '?'."""
    depth = 0
    i = idx
    while i < len(text):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return i
            depth -= 1
        elif depth == 0 and (c in ",;?" or text.startswith("&&", i) or text.startswith("||", i)):
            return i
        i += 1
    return i


def start_of_operand(text, idx):
    """Where the operand that ends at idx begins: after a top-level '(', ',', ';', '{', '&&', '||', '!' or '='."""
    depth = 0
    i = idx - 1
    while i >= 0:
        c = text[i]
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth == 0:
                return i + 1
            depth -= 1
        elif depth == 0 and (c in ",;!=" or text.startswith("&&", i - 1) or text.startswith("||", i - 1)):
            return i + 1
        i -= 1
    return 0


def loops(text, qml):
    """(condition, body) texts of each while, do-while and for loop."""
    found = []
    for m in re.finditer(r"\b(while|for)\s*\(|\bdo\s*\{", text):
        if in_comment(text, m.start()):
            continue
        try:
            if m.group(1):
                close, _ = scan_call(text, m.end() - 1, qml)
                head = text[m.end():close]
                after = text[close + 1:].lstrip()
                if after.startswith(";") and m.group(1) == "while":
                    continue  # the end of a do-while, taken with its do
                at = close + 1 + (len(text[close + 1:]) - len(after))
                if after.startswith("{"):
                    end, _ = scan_call(text, at, qml)
                    body = text[at + 1:end]
                else:
                    body = text[at:end_of_operand(text, at)]
                cond = head.split(";")[1] if m.group(1) == "for" and head.count(";") == 2 else head
                if m.group(1) == "for" and head.count(";") == 2:
                    body += ";" + head.split(";")[2]
            else:
                end, _ = scan_call(text, m.end() - 1, qml)
                body = text[m.end():end]
                w = re.match(r"\s*while\s*\(", text[end + 1:])
                if not w:
                    continue
                close, _ = scan_call(text, end + 1 + w.end() - 1, qml)
                cond = text[end + 1 + w.end():close]
        except ValueError:
            continue
        found.append((m.start(), cond, body))
    return found


def flat(expr):
    return re.sub(r"\s+", "", expr)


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
        if through_limit(e, names_through_limit):
            return None
        slowed = SLOWED.match(e)
        if slowed:
            e = slowed.group(1)
        if LITERAL.match(e) or e in QUIET_NAMES:
            self.fixed.append((kind + " fixed", where))
            return (arg[0], arg[1], expr[:len(expr) - len(expr.lstrip())] + self.wrap(e))
        self.review.append((kind, where, e))
        return None

    def bound(self, text, start, end, where, names_through_limit):
        """A time something took is compared with text[start:end]: its edit, when that is fixed."""
        expr = text[start:end]
        e = expr.strip()
        if not e or through_limit(e, names_through_limit):
            return None
        slowed = SLOWED.match(e)
        if slowed:
            e = slowed.group(1)
        if LITERAL.match(e) or CONSTANT_TIME.match(e):
            self.fixed.append(("elapsed bound fixed", where))
            lead = expr[:len(expr) - len(expr.lstrip())]
            trail = expr[len(expr.rstrip()):]
            return (start, end, lead + self.wrap(e) + trail)
        self.review.append(("elapsed bound", where, e))
        return None

    def elapsed_bounds(self, path, text, names_through_limit):
        """The upper bounds on a time taken: "timer.elapsed() < B", "B > timer.elapsed()", a
        variable given a timer's elapsed() compared so, "timer.hasExpired(B)" and a deadline B away."""
        edits = []
        if self.qml:
            return edits
        for m in re.finditer(r"\b\w+(?:\.|->)hasExpired\s*\(|\bQDeadlineTimer(?:\s+\w+)?\s*[({](?!\s*[)}])", text):
            if in_comment(text, m.start()):
                continue
            args = scan_call(text, m.end() - 1, False)[1]
            if text[args[0][0]:args[0][1]].strip() in ("", "0"):
                continue  # no time, or one already past
            where = "%s:%d" % (path, text.count("\n", 0, m.start()) + 1)
            edit = self.bound(text, args[0][0], args[0][1], where, names_through_limit)
            if edit:
                edits.append(edit)
        variables = set(re.findall(r"\b(\w+)\s*=\s*\w+(?:\.|->)elapsed\(\)", text))
        taken = r"\b\w+(?:\.|->)elapsed\(\)"
        if variables:
            taken = r"(?:%s|\b(?:%s)\b(?!\s*[.(=]))" % (taken, "|".join(sorted(variables)))
        for m in re.finditer(r"(?:%s)\s*(<=?)(?!<)" % taken, text):
            if in_comment(text, m.start()):
                continue
            where = "%s:%d" % (path, text.count("\n", 0, m.start()) + 1)
            edit = self.bound(text, m.end(), end_of_operand(text, m.end()), where, names_through_limit)
            if edit:
                edits.append(edit)
        for m in re.finditer(r"(?<![-=>])>=?\s*(?:%s)" % taken, text):
            if in_comment(text, m.start()):
                continue
            where = "%s:%d" % (path, text.count("\n", 0, m.start()) + 1)
            edit = self.bound(text, start_of_operand(text, m.start()), m.start(), where, names_through_limit)
            if edit:
                edits.append(edit)
        return edits

    def quiet_loops(self, path, text):
        """A loop that samples a value, pauses, and goes on until the value came back the same:
        it waits for nothing to happen during a pause, which a loaded machine makes too short."""
        pause = r"(?<![\w.])wait\s*\(" if self.qml else r"\bqWait\s*\("
        for at, cond, body in loops(text, self.qml):
            if not re.search(pause, body):
                continue
            c = flat(cond)
            for name, value in re.findall(r"\b(\w+)\s*=(?!=)\s*([^;\n]+)", body):
                v = flat(value)
                if any(f in c for f in (name + "!=" + v, v + "!=" + name, name + "==" + v, v + "==" + name,
                                        name + "!==" + v, v + "!==" + name)):
                    self.fixed.append(("quiet loop", "%s:%d" % (path, text.count("\n", 0, at) + 1)))
                    break

    def process(self, path, text, names_through_limit):
        names_through_limit = names_through_limit | set(LIMITED_NAME.findall(text))
        self.quiet_loops(path, text)
        edits = self.elapsed_bounds(path, text, names_through_limit)
        if self.qml:
            table = {"tryCompare": 3, "tryVerify": 1, "waitForRendering": 1, "waitForItemPolished": 1}
            # Called on the test case too, as a scene handed the test case does.
            pattern = re.compile(r"(?<![\w.])(?:(?:test|testCase)\.)?(tryCompare|tryVerify|waitForRendering|"
                                 r"waitForItemPolished)\s*\(|(\b\w+)\.wait\s*\(")
        else:
            table = {"QTRY_VERIFY": 1, "QTRY_COMPARE": 2, "QTRY_VERIFY2": 2, "qWaitFor": 1,
                     "qWaitForWindowExposed": 1, "qWaitForWindowActive": 1, "qWaitForPolish": 1,
                     "qWaitForItemPolished": 1}
            pattern = re.compile(r"\b(QTRY_VERIFY2?|QTRY_COMPARE|qWaitFor(?:WindowExposed|WindowActive|Polish|ItemPolished)?)(_WITH_TIMEOUT)?\s*\(|(\b\w+)(?:\.|->)wait\s*\(|(?:\.|->)(waitFor(?:Finished|Started|ReadyRead|Connected|BytesWritten|Disconnected|NewConnection))\s*\(")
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
    # After QtTest in a test, after the first import in a scene a test case is handed to.
    m = re.search(r"^import QtTest.*$", text, re.M) or re.search(r"^import .*$", text, re.M)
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
                elif f.endswith(".qml"):
                    new = ensure_qml_access(new)
                open(path, "w", encoding="utf-8").write(new)
    if mode == "check":
        for r in (cpp, qml):
            for kind, where in r.fixed:
                if kind == "quiet loop":
                    print("%s: a quiet loop, which waits out a pause for a value to hold still: wait for what does "
                          "happen" % where)
                else:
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
