#include "DefaultAppRecorder.h"
#include "FakeTovik7Server.h"
#include "LiveChatServiceFixture.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QDesktopServices>
#include <QProcess>
#include <QScopeGuard>

using namespace orvelle::test;
using namespace orvelle::test::livechat;

// The live chat's documents handed to the desktop's default application through its launcher,
// a child process the tests stand in for.
class Tovik7LiveChatDocumentOpeningTest : public QObject, LiveChatServiceFixture {
	Q_OBJECT

	// A launcher standing in for the desktop's: it writes the arguments it was given to a file
	// beside itself, then runs the given line (its exit: "exit 0", "exit 4", …); with wait, only
	// once a file named like it with ".go" exists.
	QString launcher(const QByteArray &line, bool wait = false) {
		const QString path = mDir->filePath("launcher");
		QFile file(path);
		if (!file.open(QIODevice::WriteOnly)) return {};
		file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
		if (wait) file.write("while [ ! -e \"$0.go\" ]; do sleep 0.01; done\n");
		file.write(line + '\n');
		file.close();
		file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
		return path;
	}
	// The launchers' answers are in once none runs any more.
	bool launchersDone() {
		return mLive->getOpener().findChildren<QProcess *>().isEmpty();
	}

private slots:
	void init() {
		startFixture();
	}
	void cleanup() {
		stopFixture();
	}

	// A document goes to the desktop's default application, from the message or as the cached
	// file, through the desktop's launcher: its answer decides, and a launcher that cannot start
	// hands over to the next, the last word Qt's own opener's. When no application takes the
	// document the agent is told, rather than nothing happening.
	void documentOpening_data() {
		QTest::addColumn<QString>("launcher");
		QTest::addColumn<bool>("fromMessage");
		QTest::addColumn<QString>("error");
		const QString none = "No app on this computer could open this document. Use Save as to keep a copy.";
		QTest::newRow("taken, from the message") << "takes" << true << "";
		QTest::newRow("taken, the cached file") << "takes" << false << "";
		QTest::newRow("no application, from the message") << "refuses" << true << none;
		QTest::newRow("no application, the cached file") << "refuses" << false << none;
		QTest::newRow("the launcher dies") << "dies" << false << none;
		QTest::newRow("no launcher, the desktop takes it") << "missing, taken" << true << "";
		QTest::newRow("no launcher, nothing takes it") << "missing, refused" << true << none;
	}
	void documentOpening() {
		QFETCH(QString, launcher);
		QFETCH(bool, fromMessage);
		QFETCH(QString, error);
		FakeTovik7Server server;
		server.on("GET", "/sms_chat_api/livechat/file/*",
		          FakeReply::raw(200, "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n", "application/pdf"));
		withAttachments({attached("application/pdf", "/sms_chat_api/livechat/file/invoice.pdf", "invoice.pdf")});
		const bool missing = launcher.startsWith("missing");
		const QString program = this->launcher(launcher == u"takes"     ? "exit 0"
		                                       : launcher == u"refuses" ? "exit 4"
		                                                                : "kill -KILL $$");
		QList<QStringList> launchers{{mDir->filePath("no-such-launcher")}};
		if (!missing) launchers << QStringList{program, "--open"};
		mLive->getOpener().setLaunchers(launchers);
		DefaultAppRecorder opener;
		QDesktopServices::setUrlHandler("file", &opener, launcher == u"missing, taken" ? "open" : "noSuchSlot");
		const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler("file"); });
		if (launcher == u"missing, refused")
			QTest::ignoreMessage(
			    QtWarningMsg,
			    "QMetaObject::invokeMethod: No such method orvelle::test::DefaultAppRecorder::noSuchSlot(QUrl)");
		mLive->attachment("5", 0, fromMessage ? "preview" : "thumbnail");
		QTRY_VERIFY_WITH_TIMEOUT(state("media").toMap().contains("5:0"), waitLimit(5000));
		const QUrl cached = state("media").toMap().value("5:0").toUrl();
		if (!fromMessage) {
			QCOMPARE(state("error").toString(), QString());
			mLive->openFile(cached);
		}
		QTRY_VERIFY_WITH_TIMEOUT(launchersDone(), waitLimit(5000));
		QCOMPARE(state("error").toString(), error);
		QFile arguments(program + ".args");
		if (missing) {
			QVERIFY(!arguments.exists());
			QCOMPARE(opener.opened, error.isEmpty() ? QList<QUrl>{cached} : QList<QUrl>{});
		} else {
			// The path is one argument, after the launcher's own.
			QVERIFY(arguments.open(QIODevice::ReadOnly));
			QCOMPARE(QString::fromUtf8(arguments.readAll()), "--open\n" + cached.toLocalFile() + '\n');
			QCOMPARE(opener.opened, QList<QUrl>{});
		}
	}

	// The notice that no application took a document belongs to its conversation: another one
	// opens without it, and an answer that comes once the agent has moved on is dropped.
	void documentNoticeStaysInItsConversation() {
		FakeTovik7Server server;
		server.on("GET", "/sms_chat_api/livechat/file/*",
		          FakeReply::raw(200, "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n", "application/pdf"));
		const QJsonArray pdf{attached("application/pdf", "/sms_chat_api/livechat/file/invoice.pdf", "invoice.pdf")};
		withAttachments(pdf);
		mLive->getOpener().setLaunchers({{launcher("exit 4")}});
		mLive->attachment("5", 0, "preview");
		QTRY_VERIFY_WITH_TIMEOUT(state("media").toMap().contains("5:0"), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(launchersDone(), waitLimit(5000));
		QCOMPARE(state("error").toString(),
		         "No app on this computer could open this document. Use Save as to keep a copy.");
		mLive->openThread(ConvB);
		QCOMPARE(state("error").toString(), QString());

		const QString program = launcher("exit 4", true);
		mLive->getOpener().setLaunchers({{program}});
		mRecorder.clear();
		mLive->openThread(ConvA);
		QJsonObject five = message(5);
		five.insert("attachments", pdf);
		QVERIFY(mRecorder.answer("messages", 200, history({five}, 0, false, conversation(ConvA, SiteA, 5))));
		mLive->attachment("5", 0, "preview");
		QTRY_VERIFY_WITH_TIMEOUT(state("media").toMap().contains("5:0"), waitLimit(5000));
		QVERIFY(!launchersDone());
		mLive->openThread(ConvB);
		QFile go(program + ".go");
		QVERIFY(go.open(QIODevice::WriteOnly));
		QTRY_VERIFY_WITH_TIMEOUT(launchersDone(), waitLimit(5000));
		QCOMPARE(state("error").toString(), QString());
	}
};

// Each test starts the launcher, a child process.
ORVELLE_TEST_STARTING_PROCESSES(Tovik7LiveChatDocumentOpeningTest)
#include "Tovik7LiveChatDocumentOpeningTest.moc"
