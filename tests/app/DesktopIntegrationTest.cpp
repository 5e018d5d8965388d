/*
 * Checks how the application keeps its login item, a desktop entry below XDG_CONFIG_HOME, and that
 * the fonts in its resources are registered. init points the variable at a temporary folder and
 * cleanup puts it back, which keeps the user's own login items out of reach. The entry tests put
 * something at the entry's path, flip the switch through App, then compare what is left there with
 * what App reports. The outcome depends on whose entry it is: the program's own is deleted,
 * another tool's is edited in place, and what is no desktop entry is left alone.
 */
#include "FullDisk.h"
#include "LateFifoWriter.h"
#include "TestRegistry.h"

#include "app/App.h"
#include "app/AutoStartEntry.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

class DesktopIntegrationTest : public QObject {
	Q_OBJECT
	QTemporaryDir mConfig;
	// Held from init to cleanup. A variable that was unset comes back empty, which the XDG base
	// directory specification treats alike.
	QByteArray mPreviousConfigHome;

	// Puts the content at the entry's path, making the folder first and replacing an earlier file.
	// The file is closed on return, so the App reads all of it.
	void writeEntry(const QByteArray &content) {
		QDir().mkpath(QFileInfo(AutoStartEntry::filePath()).absolutePath());
		QFile file(AutoStartEntry::filePath());
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write(content);
	}

private slots:
	void init() {
		mPreviousConfigHome = qgetenv("XDG_CONFIG_HOME");
		qputenv("XDG_CONFIG_HOME", mConfig.path().toUtf8());
	}
	void cleanup() {
		// This and the two removals come before the variable is restored, as filePath() follows
		// it; the other way round they would act on the user's own entry. remove() takes a file,
		// link or FIFO, removeRecursively() the folder that one test puts there.
		App::getInstance()->setAutoStart(false);
		QFile::remove(AutoStartEntry::filePath());
		QDir(AutoStartEntry::filePath()).removeRecursively();
		qputenv("XDG_CONFIG_HOME", mPreviousConfigHome);
	}

	void autoStartEntryLifecycle() {
		App *app = App::getInstance();
		const QString path = mConfig.path() + "/autostart/orvelle.desktop";
		QCOMPARE(AutoStartEntry::filePath(), path);
		// autoStartEnabled() goes by the file, getAutoStart() by the App's setting. Both are
		// checked after each step, since the two must agree.
		QVERIFY(!app->autoStartEnabled());
		QVERIFY(!app->getAutoStart());

		app->setAutoStart(true);
		QVERIFY(QFileInfo(path).isFile());
		QVERIFY(app->autoStartEnabled());
		QVERIFY(app->getAutoStart());
		QFile file(path);
		QVERIFY(file.open(QIODevice::ReadOnly));
		const QString content = QString::fromUtf8(file.readAll());
		QVERIFY(content.startsWith("[Desktop Entry]\n"));
		QVERIFY(content.contains("\nType=Application\n"));
		// The line breaks on both sides make sure that the whole line matches, not just a part of
		// a longer one.
		QVERIFY(
		    content.contains("\nExec=" + AutoStartEntry::execArgument(QCoreApplication::applicationFilePath()) + "\n"));
		QVERIFY(content.contains("\nHidden=false\n"));

		app->setAutoStart(false);
		QVERIFY(!QFileInfo::exists(path));
		QVERIFY(!app->autoStartEnabled());
	}

	void hiddenEntryIsOff_data() {
		QTest::addColumn<QByteArray>("content");
		QTest::addColumn<bool>("enabled");
		// An entry without either switch is on. Hidden counts only within the [Desktop Entry]
		// group, so the same key under [Desktop Action x] changes nothing.
		QTest::newRow("plain") << QByteArray("[Desktop Entry]\nExec=orvelle\n") << true;
		QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nExec=orvelle\nHidden=true\n") << false;
		QTest::newRow("hidden with blanks") << QByteArray("[Desktop Entry]\nHidden = true\n") << false;
		QTest::newRow("not hidden") << QByteArray("[Desktop Entry]\nHidden=false\n") << true;
		QTest::newRow("hidden in another group")
		    << QByteArray("[Desktop Entry]\nExec=orvelle\n[Desktop Action x]\nHidden=true\n") << true;
		QTest::newRow("turned off by GNOME's switch")
		    << QByteArray("[Desktop Entry]\nExec=orvelle\nX-GNOME-Autostart-enabled=false\n") << false;
		QTest::newRow("comments and blank lines before its group")
		    << QByteArray("# made by hand\n\n[Desktop Entry]\nExec=orvelle\n") << true;
		// [Desktop Entry] has to be the first group. Comments and blank lines may come before it,
		// but other text or another group makes the file no desktop entry, and that reads as off.
		QTest::newRow("no desktop entry") << QByteArray("my notes\nExec=orvelle\n") << false;
		QTest::newRow("another group first") << QByteArray("[Notes]\n[Desktop Entry]\nExec=orvelle\n") << false;
	}
	void hiddenEntryIsOff() {
		QFETCH(QByteArray, content);
		QFETCH(bool, enabled);
		writeEntry(content);
		QCOMPARE(App::getInstance()->autoStartEnabled(), enabled);
	}

	// Regression: the switch turned off deleted the entry the desktop's own tool had made, its
	// Exec line with it; it is turned off in place, and on again as the user had it.
	void theDesktopsEntryIsTurnedOffInPlace_data() {
		QTest::addColumn<QByteArray>("entry");
		QTest::addColumn<QByteArray>("off");
		QTest::addColumn<QByteArray>("on");
		// These lines carry no mark of the program and start another path than the test's, so the
		// entry counts as someone else's: it must be edited, not deleted.
		const QByteArray head = "[Desktop Entry]\nType=Application\nName=Orvelle\nExec=/usr/bin/orvelle --minimized\n";
		QTest::newRow("without a switch") << head << head + "Hidden=true\n" << head + "Hidden=false\n";
		// Both switches are set, in opposite senses: off is enabled=false with Hidden=true. The
		// missing Hidden line goes in at the end of its own group, before the blank line; after
		// the last line of the file it would belong to the quit action.
		QTest::newRow("GNOME's switch, another group after it")
		    << head + "X-GNOME-Autostart-enabled=true\n\n[Desktop Action quit]\nExec=orvelle quit\n"
		    << head + "X-GNOME-Autostart-enabled=false\nHidden=true\n\n[Desktop Action quit]\nExec=orvelle quit\n"
		    << head + "X-GNOME-Autostart-enabled=true\nHidden=false\n\n[Desktop Action quit]\nExec=orvelle quit\n";
		// The existing line is replaced rather than a second one added, and the new one has
		// neither the blanks nor the carriage return.
		QTest::newRow("Hidden of its own, written with blanks") << head + "Hidden = false\r\n"
		                                                        << head + "Hidden=true\n"
		                                                        << head + "Hidden=false\n";
		// Laid out as the program's former entries were, but its Exec names /opt/orvelle and not
		// the running program, so it is kept as well.
		const QByteArray former =
		    "[Desktop Entry]\nType=Application\nName=Orvelle\nExec=\"/opt/orvelle\"\nTerminal=false\n";
		QTest::newRow("written by an earlier version for another program")
		    << former + "X-GNOME-Autostart-enabled=true\nHidden=false\n"
		    << former + "X-GNOME-Autostart-enabled=false\nHidden=true\n"
		    << former + "X-GNOME-Autostart-enabled=true\nHidden=false\n";
	}
	void theDesktopsEntryIsTurnedOffInPlace() {
		QFETCH(QByteArray, entry);
		QFETCH(QByteArray, off);
		QFETCH(QByteArray, on);
		App *app = App::getInstance();
		writeEntry(entry);
		const auto content = [] {
			QFile file(AutoStartEntry::filePath());
			return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
		};
		app->setAutoStart(false);
		QCOMPARE(content(), off);
		QVERIFY(!app->autoStartEnabled());
		QVERIFY(!app->getAutoStart());
		// Turned on again from the switched-off file, not from the first one. In the first row the
		// result therefore keeps a Hidden=false line that the entry did not have to begin with.
		app->setAutoStart(true);
		QCOMPARE(content(), on);
		QVERIFY(app->getAutoStart());
	}

	// Its own entries go: the one it writes, marked, and the one an earlier version wrote for it.
	void ownEntriesAreRemoved_data() {
		QTest::addColumn<bool>("former");
		QTest::newRow("written now") << false;
		QTest::newRow("written by an earlier version") << true;
	}
	void ownEntriesAreRemoved() {
		QFETCH(bool, former);
		App *app = App::getInstance();
		// The former entry has no mark and is known as the program's own by its Exec line, which
		// names the running program.
		if (former)
			writeEntry("[Desktop Entry]\nType=Application\nName=Orvelle\nExec=" +
			           AutoStartEntry::execArgument(QCoreApplication::applicationFilePath()).toUtf8() +
			           "\nTerminal=false\nX-GNOME-Autostart-enabled=true\nHidden=false\n");
		else
			app->setAutoStart(true);
		QFile file(AutoStartEntry::filePath());
		QVERIFY(file.open(QIODevice::ReadOnly));
		// Makes sure that the two rows differ as meant: the mark is there in the entry written now
		// and absent from the former one.
		QCOMPARE(file.readAll().contains("\nX-Orvelle-Written=true\n"), !former);
		file.close();
		app->setAutoStart(false);
		QVERIFY(!QFileInfo::exists(AutoStartEntry::filePath()));
	}

	// Regression: a login item linked to a notes file read as on, and turning the switch off
	// appended "[Desktop Entry]" and "Hidden=true" to the notes file. What is no desktop entry at
	// the name is not the program's: off, and neither written through nor replaced.
	void whatIsNoEntryIsLeftAlone_data() {
		QTest::addColumn<QString>("form");
		QTest::newRow("a link to a notes file") << "link to notes";
		QTest::newRow("a link to a desktop entry") << "link to entry";
		QTest::newRow("a dangling link") << "dangling link";
		QTest::newRow("a notes file") << "notes";
		QTest::newRow("a folder") << "folder";
		QTest::newRow("a FIFO") << "fifo";
	}
	void whatIsNoEntryIsLeftAlone() {
		QFETCH(QString, form);
		const QString path = AutoStartEntry::filePath();
		QDir().mkpath(QFileInfo(path).absolutePath());
		// The link's target lies outside the configuration folder, so a write that followed the
		// link would show up there.
		QTemporaryDir elsewhere;
		const QString target = elsewhere.filePath("target");
		const QByteArray notes = "my notes\nHidden=false\n";
		const auto read = [](const QString &name) {
			QFile file(name);
			return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
		};
		if (form == "link to notes" || form == "link to entry") {
			QFile file(target);
			QVERIFY(file.open(QIODevice::WriteOnly));
			file.write(form == "link to notes" ? notes : "[Desktop Entry]\nType=Application\nExec=orvelle\n");
		}
		// For the dangling link the target was not created above, so the link points at nothing.
		if (form.contains("link")) QVERIFY(QFile::link(target, path));
		if (form == "notes") writeEntry(notes);
		if (form == "folder") QVERIFY(QDir().mkpath(path + "/inside"));
		if (form == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
		// Reads "(none)" where there is no target. The comparison at the end then also shows that
		// nothing was created through the dangling link.
		const QByteArray targetBefore = read(target);
		std::unique_ptr<orvelle::test::LateFifoWriter> writer;
		// Opening a FIFO to read normally blocks until a writer opens it, so a check that did so
		// could hang. The writer is kept through all the calls that may look at the path.
		if (form == "fifo") writer = std::make_unique<orvelle::test::LateFifoWriter>(path);

		App *app = App::getInstance();
		const QString program = QCoreApplication::applicationFilePath();
		QVERIFY(!app->autoStartEnabled());
		QVERIFY(!AutoStartEntry::isOwn(program));
		orvelle::test::MessageCapture messages;
		app->setAutoStart(true);
		QVERIFY(!app->getAutoStart());
		// The capture begins after the two checks above and is counted before the direct calls
		// below, so the one warning belongs to setAutoStart(true).
		QCOMPARE(messages.count(QtWarningMsg, "is not a desktop entry"), 1);
		// Off already: turning it off changes nothing there.
		QVERIFY(AutoStartEntry::disable(program));
		// Asked directly, write() fails as well: the refusal does not depend on the App's own
		// checks.
		QVERIFY(!AutoStartEntry::write(program));
		writer.reset();

		struct stat info {};
		// lstat describes the link itself. stat would follow it, and fail on the dangling one.
		QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
		if (form.contains("link")) {
			QVERIFY(S_ISLNK(info.st_mode));
			QCOMPARE(QFileInfo(path).symLinkTarget(), target);
		} else if (form == "notes") {
			QCOMPARE(read(path), notes);
		} else if (form == "folder") {
			QVERIFY(QFileInfo::exists(path + "/inside"));
		} else {
			QVERIFY(S_ISFIFO(info.st_mode));
		}
		QCOMPARE(read(target), targetBefore);
	}

	// Regression: a file-size limit cut the entry's rewrite at the bytes it took, with no error,
	// and the cut entry was put in place of the desktop's.
	void anEntryCutShortLeavesTheEarlierOne() {
		const QByteArray entry = "[Desktop Entry]\nType=Application\nName=Orvelle\nExec=/usr/bin/orvelle\n"
		                         "X-GNOME-Autostart-enabled=true\n";
		writeEntry(entry);
		App *app = App::getInstance();
		QVERIFY(app->autoStartEnabled());
		{
			// The limit lasts only for this block, so it cannot affect the checks after it.
			const orvelle::test::FullDisk full(16);
			app->setAutoStart(false);
		}
		QFile file(AutoStartEntry::filePath());
		QVERIFY(file.open(QIODevice::ReadOnly));
		QCOMPARE(file.readAll(), entry);
		// The switch was asked to go off, but the entry still says on, and the setting has to tell
		// what the file says.
		QVERIFY(app->getAutoStart());
		// Hidden files are listed too, so a temporary file left over from the failed rewrite would
		// be found.
		QCOMPARE(QDir(QFileInfo(AutoStartEntry::filePath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
		         QStringList{"orvelle.desktop"});
	}

	void failedWriteDoesNotReadAsEnabled() {
		// Regression: the flag followed the request even when the entry could not be written.
		QTemporaryDir dir;
		// A plain file stands where the configuration folder should be, so no autostart folder can
		// be made below it. Unlike missing permissions, this stops root as well.
		const QString blocker = dir.filePath("not-a-folder");
		QFile file(blocker);
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.close();
		qputenv("XDG_CONFIG_HOME", blocker.toUtf8());
		orvelle::test::MessageCapture messages;
		App::getInstance()->setAutoStart(true);
		QVERIFY(!App::getInstance()->getAutoStart());
		QCOMPARE(messages.count(QtWarningMsg, "Unable to change the autostart entry"), 1);
	}

	void execArgumentIsQuoted_data() {
		QTest::addColumn<QString>("program");
		QTest::addColumn<QString>("argument");
		QTest::newRow("plain") << "/usr/bin/orvelle"
		                       << "\"/usr/bin/orvelle\"";
		QTest::newRow("blank") << "/opt/my apps/orvelle"
		                       << "\"/opt/my apps/orvelle\"";
		// Two layers of escaping: quoting puts a backslash before a dollar sign, backquote, double
		// quote or backslash, then the desktop file's string rules double each backslash. So $
		// ends up behind two backslashes, and the single backslash of the next row becomes four.
		QTest::newRow("shell characters") << "/tmp/$(x)`y`\"z"
		                                  << "\"/tmp/\\\\$(x)\\\\`y\\\\`\\\\\"z\"";
		QTest::newRow("backslash") << "/tmp/a\\b"
		                           << "\"/tmp/a\\\\\\\\b\"";
		// In an Exec line %u stands for a URL to be filled in, so a literal percent sign is
		// doubled.
		QTest::newRow("field code") << "/tmp/100%u"
		                            << "\"/tmp/100%%u\"";
	}
	void execArgumentIsQuoted() {
		QFETCH(QString, program);
		QFETCH(QString, argument);
		QCOMPARE(AutoStartEntry::execArgument(program), argument);
	}

	void programWithLineBreakIsRefused() {
		// A line break would end the Exec line and turn the rest into a key of its own, so the
		// path is refused and no file is made.
		QVERIFY(!AutoStartEntry::write("/tmp/a\nX-Injected=true"));
		QVERIFY(!QFileInfo::exists(AutoStartEntry::filePath()));
	}

	void resourceFontsAreRegistered() {
		int files = 0;
		// The iterator starts before the first entry, so each next() steps onto one and the count
		// is the number of entries. The licence checked below lies under :/data and is not among
		// the four.
		for (QDirIterator it(":/font/", QDirIterator::Subdirectories); it.hasNext(); it.next())
			++files;
		QCOMPARE(files, 4);
		QVERIFY(QFile::exists(":/data/font/OFL.txt"));
		orvelle::test::MessageCapture messages;
		App::getInstance()->initFonts();
		QCOMPARE(messages.count(QtInfoMsg, "Loading Fonts"), 1);
		// The message ends after one family name, so every font that loaded has to belong to Noto
		// Sans.
		QCOMPARE(messages.messages(QtInfoMsg).last(), QStringLiteral("Font families loaded:\n\tNoto Sans"));
		QVERIFY(QFontDatabase::families().contains("Noto Sans"));
	}
};

ORVELLE_TEST(DesktopIntegrationTest)
#include "DesktopIntegrationTest.moc"
