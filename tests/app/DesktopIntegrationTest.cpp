#include "TestRegistry.h"

#include "app/App.h"
#include "app/AutoStartEntry.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QtTest>

class DesktopIntegrationTest : public QObject {
	Q_OBJECT
	QTemporaryDir mConfig;
	QByteArray mPreviousConfigHome;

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
		App::getInstance()->setAutoStart(false);
		QFile::remove(AutoStartEntry::filePath());
		qputenv("XDG_CONFIG_HOME", mPreviousConfigHome);
	}

	void autoStartEntryLifecycle() {
		App *app = App::getInstance();
		const QString path = mConfig.path() + "/autostart/orvelle.desktop";
		QCOMPARE(AutoStartEntry::filePath(), path);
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
		QTest::newRow("plain") << QByteArray("[Desktop Entry]\nExec=orvelle\n") << true;
		QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nExec=orvelle\nHidden=true\n") << false;
		QTest::newRow("hidden with blanks") << QByteArray("[Desktop Entry]\nHidden = true\n") << false;
		QTest::newRow("not hidden") << QByteArray("[Desktop Entry]\nHidden=false\n") << true;
		QTest::newRow("hidden in another group")
			<< QByteArray("[Desktop Entry]\nExec=orvelle\n[Desktop Action x]\nHidden=true\n") << true;
	}
	void hiddenEntryIsOff() {
		QFETCH(QByteArray, content);
		QFETCH(bool, enabled);
		writeEntry(content);
		QCOMPARE(App::getInstance()->autoStartEnabled(), enabled);
	}

	void failedWriteDoesNotReadAsEnabled() {
		// Regression: the flag followed the request even when the entry could not be written.
		QTemporaryDir dir;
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
		QTest::newRow("shell characters") << "/tmp/$(x)`y`\"z"
										  << "\"/tmp/\\\\$(x)\\\\`y\\\\`\\\\\"z\"";
		QTest::newRow("backslash") << "/tmp/a\\b"
								   << "\"/tmp/a\\\\\\\\b\"";
		QTest::newRow("field code") << "/tmp/100%u"
									<< "\"/tmp/100%%u\"";
	}
	void execArgumentIsQuoted() {
		QFETCH(QString, program);
		QFETCH(QString, argument);
		QCOMPARE(AutoStartEntry::execArgument(program), argument);
	}

	void programWithLineBreakIsRefused() {
		QVERIFY(!AutoStartEntry::write("/tmp/a\nX-Injected=true"));
		QVERIFY(!QFileInfo::exists(AutoStartEntry::filePath()));
	}

	void resourceFontsAreRegistered() {
		int files = 0;
		for (QDirIterator it(":/font/", QDirIterator::Subdirectories); it.hasNext(); it.next())
			++files;
		QCOMPARE(files, 4);
		QVERIFY(QFile::exists(":/data/font/OFL.txt"));
		orvelle::test::MessageCapture messages;
		App::getInstance()->initFonts();
		QCOMPARE(messages.count(QtInfoMsg, "Loading Fonts"), 1);
		QCOMPARE(messages.messages(QtInfoMsg).last(), QStringLiteral("Font families loaded:\n\tNoto Sans"));
		QVERIFY(QFontDatabase::families().contains("Noto Sans"));
	}
};

ORVELLE_TEST(DesktopIntegrationTest)
#include "DesktopIntegrationTest.moc"
