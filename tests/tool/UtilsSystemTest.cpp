/*
 * Checks the helpers that reach outside the program, such as command lines, the folder opener, the
 * clipboard and the cursor, along with product strings, JWT payloads and random indexes. Where a
 * program is to be started, makeRecorder() supplies a script in its place and readLines() returns
 * the arguments that script was given. The started script runs on its own, so those tests wait,
 * with a time limit, for its output file to appear before they read it.
 */
#include "TestRegistry.h"

#include "app/App.h"
#include "app/utils/Utils.h"

#include "WaitLimit.h"
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;
using namespace Qt::StringLiterals;

namespace {
// An executable script `name` in `dir` that writes its arguments, one per line, to `output`
// (written whole at the end so a reader never sees half of it).
QString makeRecorder(const QTemporaryDir &dir, const QString &name, const QString &output) {
	const QString path = dir.filePath(name);
	QFile script(path);
	if (!script.open(QIODevice::WriteOnly)) return QString();
	// The arguments go to a ".part" file, which is then renamed, so `output` exists only once it
	// is complete and waiting for its existence is enough. The path stands in single quotes in the
	// script and so must not contain one itself.
	script.write(QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.part'\nmv '%1.part' '%1'\n")
	                 .arg(output)
	                 .toUtf8());
	// Closing writes out the buffered text and must come before the start: Linux refuses to
	// execute a file that is still open for writing.
	script.close();
	script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	return path;
}

QStringList readLines(const QString &path) {
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) return {};
	QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
	// Each argument ends with a line break, so splitting "one\ntwo words\n" leaves an empty string
	// at the end. Just that one is removed; an empty last argument, which adds a further line
	// break, still shows up.
	if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
	return lines;
}
} // namespace

class UtilsSystemTest : public QObject {
	Q_OBJECT
private slots:
	void fetchConfigTravelsAsASecondInstanceWould() {
		QSignalSpy received(App::getInstance(), &App::receivedMessage);
		Utils::useFetchConfig("https://example.org/remote.xml?x=1");
		// Checked without running the event loop, so the message has to be emitted within the call
		// itself.
		QCOMPARE(received.count(), 1);
		QCOMPARE(received.at(0).at(0).toUInt(), 0u);
		// The URL follows the prefix unchanged, its query included.
		QCOMPARE(received.at(0).at(1).toByteArray(), QByteArray("fetch-config=https://example.org/remote.xml?x=1"));
	}

	void captureFolderAndDownloadableCodecs() {
		// The test run's data root (isolated environment), made on demand.
		const QString captures = qEnvironmentVariable("TOVIK7_DATA_DIR") + "/documents/orvelle/captures/";
		// The expected path ends with a slash, so a file name can be appended as it is.
		QCOMPARE(Utils::getCaptureDirpaths(), captures);
		QVERIFY(QFileInfo(captures).isDir());
		QVERIFY(Utils::getDownloadableVideoPayloadTypes().isEmpty());
		Utils::checkDownloadedCodecsUpdates(); // nothing to download, nothing posted
	}

	void clipboard() {
		// Must exist before the refused copy, whose debug message it has to catch.
		MessageCapture capture;
		QVERIFY(!Utils::copyToClipboard(QString()));
		QCOMPARE(capture.messages(QtDebugMsg), QStringList{"[Utils]: Clipboard is empty!"});
		QVERIFY(Utils::copyToClipboard("sip:alice@example.org"));
		QCOMPARE(Utils::getClipboardText(), QString("sip:alice@example.org"));
	}

	void repeatedCursorDoesNotPileUp() {
		// Qt keeps override cursors on a stack. Setting the same shape again returns false and
		// pushes nothing, so the single restore below empties the stack; a second entry would
		// leave the hand cursor in place.
		QVERIFY(Utils::setGlobalCursor(Qt::PointingHandCursor));
		QVERIFY(!Utils::setGlobalCursor(Qt::PointingHandCursor));
		QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
		Utils::restoreGlobalCursor();
		QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
	}

	void commandLineRunsWithoutShell() {
		QTemporaryDir dir;
		const QString output = dir.filePath("args");
		const QString program = makeRecorder(dir, "record", output);
		// Quotes group words, so "two words" arrives as one argument. The last part holds no blank
		// and arrives whole: a shell would have replaced $HOME and treated ";" and "|" as the
		// start of new commands.
		Utils::runCommandLine(QString("\"%1\" one \"two words\" $HOME;touch%2|cat").arg(program, dir.filePath("x")));
		QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), waitLimit(5000));
		QCOMPARE(readLines(output), (QStringList{"one", "two words", "$HOME;touch" + dir.filePath("x") + "|cat"}));
	}

	void placeholderValuesStayInTheirArgument() {
		QTemporaryDir dir;
		const QString output = dir.filePath("args");
		const QString program = makeRecorder(dir, "record", output);
		// Values come from the caller's SIP identity: never split, never re-scanned, text alone.
		Utils::runCommandLine(QString("\"%1\" --from=$1 $2 $3").arg(program), {"a b'; rm -rf ~", "$1"});
		QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), waitLimit(5000));
		QCOMPARE(readLines(output), (QStringList{u"--from=a bʼ rm rf"_s, "1", "$3"}));
	}

	void nativeDialogOpensFolder() {
		QTemporaryDir dir;
		const QString output = dir.filePath("args");
		makeRecorder(dir, "xdg-open", output);
		const QByteArray path = qgetenv("PATH");
		// The folder goes in front of the search path, so the recorder is found before the
		// system's own xdg-open.
		qputenv("PATH", dir.path().toUtf8() + ":" + path);
		Utils::openNativeDialog();
		QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), waitLimit(5000));
		QCOMPARE(readLines(output), QStringList{QDir::homePath()});
		// Without this the second wait would end at once on the first run's file.
		QFile::remove(output);
		Utils::openNativeDialog(dir.path());
		QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), waitLimit(5000));
		QCOMPARE(readLines(output), QStringList{dir.path()});
		qputenv("PATH", path);
	}

	void productStrings() {
		QCOMPARE(Utils::getApplicationProduct(), QString("Orvelle-Desktop/1.0.5"));
		const QString os = Utils::getOsProduct();
		// No blank and exactly one slash: the same name/version shape as the product string above.
		QVERIFY(!os.contains(' '));
		QCOMPARE(os.count('/'), 1);
	}

	// The payload is what stands between the first two dots, and it counts only if it decodes to a
	// JSON object; every other token gives an empty object. The signature may be missing
	// altogether: this is decoding, not verification.
	void jwtPayload_data() {
		QTest::addColumn<QString>("token");
		QTest::addColumn<QJsonObject>("expected");
		QTest::newRow("url-safe alphabet")
		    << "h.eyJzdWIiOiJhYmMiLCJuYW1lIjoiWm_DqyA_PiJ9.s" << QJsonObject{{"sub", "abc"}, {"name", "Zoë ?>"}};
		// The payload has 10 characters, and 10 mod 4 is 2, so padded Base64 would end in "==".
		// Tokens normally leave that out, and both forms must decode alike.
		QTest::newRow("unpadded, length 2 mod 4") << "h.eyJhIjoxfQ.s" << QJsonObject{{"a", 1}};
		QTest::newRow("padded") << "h.eyJhIjoxfQ==.s" << QJsonObject{{"a", 1}};
		QTest::newRow("no signature") << "h.eyJhIjoxfQ" << QJsonObject{{"a", 1}};
		QTest::newRow("no dot") << "eyJhIjoxfQ" << QJsonObject();
		QTest::newRow("json array") << "h.WzEsMl0.s" << QJsonObject();
		QTest::newRow("garbage") << "h.!!~~%%.s" << QJsonObject();
		QTest::newRow("empty payload") << "h..s" << QJsonObject();
		QTest::newRow("empty") << "" << QJsonObject();
	}

	void jwtPayload() {
		QFETCH(QString, token);
		QFETCH(QJsonObject, expected);
		QCOMPARE(Utils::decodeJwtPayload(token), expected);
	}

	void randomIndex() {
		// Guards against bounded(0), which asserts.
		QCOMPARE(Utils::getRandomIndex(0), 0);
		// Zero and negative counts give 0, which is no usable index into an empty list; the caller
		// has to check for that.
		QCOMPARE(Utils::getRandomIndex(-3), 0);
		// The result is random, so one draw proves little. If 3 came up as one of four equally
		// likely values, 50 draws would miss it less than once in a million runs.
		for (int i = 0; i < 50; ++i) {
			QCOMPARE(Utils::getRandomIndex(1), 0);
			const int index = Utils::getRandomIndex(3);
			QVERIFY(index >= 0 && index < 3);
		}
	}
};

ORVELLE_TEST(UtilsSystemTest)
#include "UtilsSystemTest.moc"
