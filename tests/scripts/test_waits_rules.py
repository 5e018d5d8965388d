#!/usr/bin/env python3
"""What scripts/test-waits.py finds in a test's text: each form a wait or a time bound takes
without the wait limit, and the ordinary forms that go through it or are no wait at all."""
import os
import runpy
import sys
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "test-waits.py")
# The checker's functions, its main left unrun.
waits = types.SimpleNamespace(**runpy.run_path(SCRIPT, run_name="test_waits"))


def found(text, qml=False):
    rewriter = waits.Rewriter(qml, "TestProbe.waitLimit" if qml else "waitLimit")
    rewritten, _ = rewriter.process("t.qml" if qml else "t.cpp", text, {"ProcessTimeout"})
    return [kind for kind, _ in rewriter.fixed], rewritten


# (name, text, kinds found, text after rewrite or None when it stays)
CPP_FOUND = [
    ("a window's exposure at its default time", "QVERIFY(QTest::qWaitForWindowExposed(&view));",
     ["qWaitForWindowExposed default"], "QVERIFY(QTest::qWaitForWindowExposed(&view, waitLimit(5000)));"),
    ("a window's activation at a fixed time", "QVERIFY(QTest::qWaitForWindowActive(&view, 2000));",
     ["qWaitForWindowActive fixed"], "QVERIFY(QTest::qWaitForWindowActive(&view, waitLimit(2000)));"),
    ("an item's polish at its default time", "QVERIFY(QQuickTest::qWaitForPolish(item));",
     ["qWaitForPolish default"], "QVERIFY(QQuickTest::qWaitForPolish(item, waitLimit(5000)));"),
    ("a time taken against a number", "QVERIFY2(timer.elapsed() < 2000, \"slow\");",
     ["elapsed bound fixed"], "QVERIFY2(timer.elapsed() < waitLimit(2000), \"slow\");"),
    ("a time taken against a constant", "QVERIFY(timer.elapsed() <= LinearBound);",
     ["elapsed bound fixed"], "QVERIFY(timer.elapsed() <= waitLimit(LinearBound));"),
    ("a time taken against a class's constant", "QVERIFY(quit.elapsed() < Tovik7Service::RpcTimeoutMs / 2);",
     ["elapsed bound fixed"], "QVERIFY(quit.elapsed() < waitLimit(Tovik7Service::RpcTimeoutMs / 2));"),
    ("a time taken against the sanitizer's factor alone",
     "QVERIFY(timer.elapsed() < 10000 * orvelle::test::SanitizerSlowdown);", ["elapsed bound fixed"],
     "QVERIFY(timer.elapsed() < waitLimit(10000));"),
    ("a time taken through a pointer, the bound first", "QVERIFY(1000 > clock->elapsed());",
     ["elapsed bound fixed"], "QVERIFY(waitLimit(1000) > clock->elapsed());"),
    ("a time taken kept in a variable", "const qint64 took = timer.elapsed();\nQVERIFY(took < 500);",
     ["elapsed bound fixed"], "const qint64 took = timer.elapsed();\nQVERIFY(took < waitLimit(500));"),
    ("a timer that expired at a fixed time", "QVERIFY(!timer.hasExpired(3000));", ["elapsed bound fixed"],
     "QVERIFY(!timer.hasExpired(waitLimit(3000)));"),
    ("a deadline at a fixed time", "QDeadlineTimer deadline(20000);\nwhile (!deadline.hasExpired())",
     ["elapsed bound fixed"], "QDeadlineTimer deadline(waitLimit(20000));\nwhile (!deadline.hasExpired())"),
    ("a deadline made in place", "poll(QDeadlineTimer{Slow});", ["elapsed bound fixed"],
     "poll(QDeadlineTimer{waitLimit(Slow)});"),
    ("a count that held still over a pause",
     "int rooms = -1;\nwhile (rooms != calls(\"getAllRooms\")) {\n\trooms = calls(\"getAllRooms\");\n"
     "\tQTest::qWait(500);\n}", ["quiet loop"], None),
    ("the same, the pause through the limit",
     "while (count() != seen) {\n\tseen = count();\n\tQTest::qWait(waitLimit(500));\n}", ["quiet loop"], None),
    ("a do-while that samples before its pause",
     "do {\n\tbefore = spy.count();\n\tQTest::qWait(100);\n} while (before != spy.count());", ["quiet loop"], None),
]

CPP_ORDINARY = [
    ("a window's exposure through the limit", "QVERIFY(QTest::qWaitForWindowExposed(&view, waitLimit(5000)));"),
    ("a time taken against the limit", "QVERIFY(timer.elapsed() < waitLimit(2000));"),
    ("a time taken against a name given the limit",
     "const int bound = waitLimit(10000);\nQVERIFY2(going.elapsed() < bound, \"waited\");"),
    ("a deadline given the limit", "QDeadlineTimer deadline(waitLimit(100));\nQVERIFY(t.elapsed() < deadline);"),
    ("a qualified limit", "const bool inTime = waited.elapsed() < orvelle::test::waitLimit(WaitLimitMs);"),
    ("a time that must have passed", "QVERIFY2(clock.elapsed() >= 900, \"early\");"),
    ("a count bounded by the time passed", "QVERIFY(iterations <= size_t(elapsed.elapsed() / 20 + 1));"),
    ("a variable of a time passed that must be long", "after = elapsed.elapsed();\nQVERIFY(after >= 500);"),
    ("a ratio of two times taken", "const qint64 lots = scans(many);\nQVERIFY2(lots < 20 * few, \"\");"),
    ("a poll bounded by a time it is given",
     "while (!done() && time.elapsed() < timeout && running())\n\tQTest::qWait(20);"),
    ("a poll whose result the loop keeps",
     "for (QDeadlineTimer deadline(waitLimit(20000)); result.isEmpty() && !deadline.hasExpired(); QTest::qWait(10))"
     "\n\tresult = take();"),
    ("a loop that moves the work on at each turn",
     "while (finished.isEmpty()) {\n\trecorder.answer(open.first(), true);\n\tQTest::qWait(1);\n}"),
    ("writes paced over a list", "for (const QByteArray &bytes : writes) {\n\tclient->write(bytes);\n\tQTest::qWait(50);\n}"),
    ("a loop that waits for a count, with a deadline",
     "const QDeadlineTimer deadline(waitLimit(5000));\nwhile (roomCount() != rooms) {\n\tQVERIFY(!deadline.hasExpired());"
     "\n\tQTest::qWait(1);\n}"),
    ("a comparison in a comment", "// timer.elapsed() < 2000 took too long once"),
    ("a deadline through the limit", "const QDeadlineTimer deadline(waitLimit(5000));"),
    ("a deadline already past, and one not given", "QDeadlineTimer now(0);\nQDeadlineTimer later;"),
    ("a deadline's own end", "QVERIFY(!deadline.hasExpired());"),
]

QML_FOUND = [
    ("a polish at its default time", "waitForItemPolished(list)", ["waitForItemPolished default"],
     "waitForItemPolished(list, TestProbe.waitLimit(5000))"),
    ("a polish at a fixed time", "waitForItemPolished(grid.contentItem, 3000)", ["waitForItemPolished fixed"],
     "waitForItemPolished(grid.contentItem, TestProbe.waitLimit(3000))"),
    ("a test case's wait called by a scene", "test.tryVerify(() => menu.popup.opened)", ["tryVerify default"],
     "test.tryVerify(() => menu.popup.opened, TestProbe.waitLimit(5000))"),
    ("a test case's rendering called by a scene", "test.waitForRendering(page);", ["waitForRendering default"],
     "test.waitForRendering(page, TestProbe.waitLimit(5000));"),
    ("a count that held still over a pause",
     "let last = -1\nwhile (last !== list.count) {\n\tlast = list.count\n\twait(200)\n}", ["quiet loop"], None),
]

QML_ORDINARY = [
    ("a polish through the limit", "waitForItemPolished(list.parent, TestProbe.waitLimit(5000))"),
    ("a scene's wait through the limit", "test.waitForRendering(page, TestProbe.waitLimit(5000));"),
    ("a pause of the test case", "wait(0)"),
    ("a pause in a loop over rows", "for (let i = 0; i < 3; ++i) {\n\tlist.incrementCurrentIndex()\n\twait(20)\n}"),
    ("a time that must have passed", "verify(Date.now() - created >= 200 - 20)"),
]


class TestWaitsRules(unittest.TestCase):
    def check_found(self, table, qml):
        for name, text, kinds, rewritten in table:
            with self.subTest(name):
                got, new = found(text, qml)
                self.assertEqual(got, kinds)
                self.assertEqual(new, text if rewritten is None else rewritten)

    def check_ordinary(self, table, qml):
        for name, text in table:
            with self.subTest(name):
                got, new = found(text, qml)
                self.assertEqual(got, [])
                self.assertEqual(new, text)

    def test_cpp_forms_found(self):
        self.check_found(CPP_FOUND, False)

    def test_cpp_ordinary_forms(self):
        self.check_ordinary(CPP_ORDINARY, False)

    def test_qml_forms_found(self):
        self.check_found(QML_FOUND, True)

    def test_qml_ordinary_forms(self):
        self.check_ordinary(QML_ORDINARY, True)


if __name__ == "__main__":
    sys.exit(unittest.main())
