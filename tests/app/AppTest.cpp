// The application object's face to the rest of the program: its setters and the way the
// command line reaches the command interpreter in the core thread.
#include "../tool/CoreThreadHelpers.h"
#include "TestRegistry.h"

#include "app/App.h"
#include "core/account/AccountList.h"
#include "core/call-history/CallHistoryList.h"
#include "core/call/CallList.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/conference/ConferenceInfoList.h"
#include "tool/Paths.h"

#include "WaitLimit.h"
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickWindow>
#include <QtTest>
#include <functional>

using namespace orvelle::test;

namespace {
// One settable member of App: a way to set it to a new value, the signal that announces it,
// and a way back to the value it had.
struct Setter {
	std::function<void(App *)> setNew;
	const char *signal;
	std::function<void(App *)> reset;
};

template <class T> Setter listSetter(void (App::*set)(QSharedPointer<T>), const char *signal) {
	auto list = QSharedPointer<T>::create();
	return {[set, list](App *app) { (app->*set)(list); }, signal, [set](App *app) { (app->*set)(nullptr); }};
}

QMap<QString, Setter> setters() {
	static ChatGui chat{QSharedPointer<ChatCore>()};
	return {
	    {"coreStarted",
	     {[](App *app) { app->setCoreStarted(true); }, SIGNAL(coreStartedChanged(bool)),
	      [](App *app) { app->setCoreStarted(false); }}},
	    {"coreGlobalState",
	     {[](App *app) { app->setCoreGlobalState(2); }, SIGNAL(coreGlobalStateChanged(int)),
	      [](App *app) { app->setCoreGlobalState(0); }}},
	    {"restarting",
	     {[](App *app) { app->setIsRestarting(true); }, SIGNAL(isRestartingChanged(bool)),
	      [](App *app) { app->setIsRestarting(false); }}},
	    {"currentChat",
	     {[](App *app) { app->setCurrentChat(&chat); }, SIGNAL(currentChatChanged()),
	      [](App *app) { app->setCurrentChat(nullptr); }}},
	    {"remainingTimeBeforeOidcTimeout",
	     {[](App *app) { app->setProperty("remainingTimeBeforeOidcTimeout", 4000); },
	      SIGNAL(remainingTimeBeforeOidcTimeoutChanged()),
	      [](App *app) { app->setProperty("remainingTimeBeforeOidcTimeout", 0); }}},
	    {"accounts", listSetter(&App::setAccountList, SIGNAL(accountsChanged()))},
	    {"calls", listSetter(&App::setCallList, SIGNAL(callsChanged()))},
	    {"chats", listSetter(&App::setChatList, SIGNAL(chatsChanged()))},
	    {"callHistory", listSetter(&App::setCallHistoryList, SIGNAL(callHistoryChanged()))},
	    {"conferenceInfos", listSetter(&App::setConferenceInfoList, SIGNAL(conferenceInfosChanged()))},
	};
}

int indexOf(const QStringList &lines, const QString &text) {
	for (int i = 0; i < lines.size(); ++i)
		if (lines.at(i).contains(text)) return i;
	return -1;
}
} // namespace

class AppTest : public QObject {
	Q_OBJECT
	// The App of the test run lives on the stack of main: shared here without ownership, for
	// as long as the bridge to the interpreter must reach it.
	QSharedPointer<App> mSelf{App::getInstance(), [](App *) {}};

	App *app() const {
		return App::getInstance();
	}
	// The command line the tests give the running App; always back to none afterwards.
	void useCommandLine(const QStringList &arguments) {
		app()->createCommandParser();
		app()->getCommandParser()->process(QStringList{"orvelle"} + arguments);
	}

private slots:
	void initTestCase() {
		app()->setSelf(mSelf);
	}
	void cleanup() {
		useCommandLine({});
	}

	void settersEmitOnlyOnChange_data() {
		QTest::addColumn<QString>("member");
		for (const QString &name : setters().keys())
			QTest::newRow(qPrintable(name)) << name;
	}
	void settersEmitOnlyOnChange() {
		QFETCH(QString, member);
		const Setter setter = setters().value(member);
		QSignalSpy changed(app(), setter.signal);
		setter.setNew(app());
		setter.setNew(app());
		QCOMPARE(changed.size(), 1);
		setter.reset(app());
		setter.reset(app());
		QCOMPARE(changed.size(), 2);
	}

	// Guards against a new day announced on every tick of the minute check, or not at all.
	void newDayIsAnnouncedOnce() {
		const QTimer &timer = app()->getDateTimer();
		QVERIFY(timer.isActive());
		QCOMPARE(timer.interval(), 60000);
		QVERIFY(!timer.isSingleShot());
		const QDate start = app()->getCurrentDate();
		QDate today = start;
		app()->setDateSource([&today] { return today; });
		QSignalSpy changed(app(), &App::currentDateChanged);
		const auto tick = [&timer] { QVERIFY(QMetaObject::invokeMethod(const_cast<QTimer *>(&timer), "timeout")); };

		tick();
		QCOMPARE(changed.size(), 0);
		today = start.addDays(1); // midnight has passed
		tick();
		tick();
		QCOMPARE(changed.size(), 1);
		QCOMPARE(app()->getCurrentDate(), today);

		today = start;
		tick();
		app()->setDateSource({});
		QCOMPARE(app()->getCurrentDate(), start);
	}

	// Guards the placeholders of fields drawn from the application's palette: the style's grey in
	// every state of a field, not Qt's default.
	void paletteGivesThePlaceholderColour_data() {
		QTest::addColumn<int>("group");
		QTest::newRow("active") << int(QPalette::Active);
		QTest::newRow("inactive") << int(QPalette::Inactive);
		QTest::newRow("disabled") << int(QPalette::Disabled);
	}
	void paletteGivesThePlaceholderColour() {
		QFETCH(int, group);
		QCOMPARE(QGuiApplication::palette().color(QPalette::ColorGroup(group), QPalette::PlaceholderText),
		         QColor("#66738B"));
	}

	void currentAccountIsNullWithoutAccountList() {
		QVERIFY(!app()->getAccountList());
		QCOMPARE(app()->getCurrentAccount(), nullptr);
		QCOMPARE(app()->property("currentAccount").value<QObject *>(), nullptr);
	}

	void primaryExecutesItsCommandsInOrder() {
		useCommandLine({"--fetch-config", "remote.xml", "show", "use-sips"});
		MessageCapture capture;
		app()->sendCommand(true);
		syncCoreThread();
		const QStringList lines = capture.all();
		// A file name is no address: its length alone is logged.
		const QStringList expected{"show", "use-sips",
		                           "fetch-config=an address of 10 characters that is no web address"};
		int previous = -1;
		for (const QString &command : expected) {
			QVERIFY2(indexOf(lines, QString("Received command from other application: `%1`.").arg(command)) >= 0,
			         qPrintable(command));
			const int detected = indexOf(lines, QString("Detecting cli command: `%1`").arg(command));
			QVERIFY2(detected > previous, qPrintable(command));
			previous = detected;
		}
	}

	// A --fetch-config value reaches the interpreter as it was given, whatever it holds.
	// Regression guard: the two backslashes of a quoted value read as one, another file's name.
	void aProvisioningFileNamedWithBackslashesAndABlank() {
		const QString name = QStringLiteral("my \\\\c.xml");
		const QString file = QDir(Paths::getConfigDirPath(true)).absoluteFilePath(name);
		QVERIFY(QFile(file).open(QIODevice::WriteOnly));
		useCommandLine({"--fetch-config", name});
		MessageCapture capture;
		app()->sendCommand(true);
		syncCoreThread();
		QFile::remove(file);
		const QString shown = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
		QVERIFY2(capture.count(QtInfoMsg, "Received command from other application: `fetch-config=" + shown + "`.") ==
		             1,
		         qPrintable(capture.all().join('\n')));
	}

	// Each command is logged as the interpreter reads it, each address as the parser reads it
	// without its password, what the parser cannot read by its length alone.
	void receivedCommandsAreLoggedWithoutSecrets_data() {
		QTest::addColumn<QString>("command");
		QTest::addColumn<QString>("logged");
		const auto noAddress = [](const QString &text) {
			return QString("an address of %1 characters that is no SIP address").arg(text.size());
		};
		// A link refused whole is shown by its length.
		const auto aText = [](const QString &text) { return QString("a text of %1 characters").arg(text.size()); };
		QTest::newRow("query") << "fetch-config=https://example.org/c.xml?token=s3cr3t"
		                       << "fetch-config=https://example.org/c.xml?…";
		QTest::newRow("password in a call command") << "call sip-address=alice:s3cr3t@example.org"
		                                            << "call sip-address=sip:alice@example.org";
		QTest::newRow("password in a display-name form") << "call sip-address=\"Alice <sip:alice:s3cr3t@example.org>\""
		                                                 << "call sip-address=sip:alice@example.org";
		QTest::newRow("\"/\" in a call command's password")
		    << "call sip-address=alice:s3cr3t/x@example.org"
		    << "call sip-address=" + noAddress("alice:s3cr3t/x@example.org");
		QTest::newRow("\"#\" in a link's password")
		    << "sip:alice:s3cr3t#x@example.org" << aText("sip:alice:s3cr3t#x@example.org");
		QTest::newRow("\"?\" in a password") << "alice:s3cr3t?x@example.org" << aText("alice:s3cr3t?x@example.org");
		QTest::newRow("blank in a quoted argument's password")
		    << "call sip-address=\"alice:s3cr3t x@example.org\""
		    << "call sip-address=" + noAddress("alice:s3cr3t x@example.org");
		// Regression: "@" in a password ended the user part where something host-like followed.
		QTest::newRow("\"@\" and \"#\" in a password")
		    << "call sip-address=sip:alice:s3cr3t@9f#Qz@example.org"
		    << "call sip-address=" + noAddress("sip:alice:s3cr3t@9f#Qz@example.org");
		// Regression: a command given Base64-encoded was logged encoded, its password readable by anyone.
		QTest::newRow("Base64 command") << QString::fromLatin1(
		                                       QByteArray("call sip-address=alice:s3cr3t@example.org").toBase64())
		                                << "call sip-address=sip:alice@example.org";
		// Regression: wrapped as base64 writes it, it ran, decoded leniently, but was logged encoded.
		QByteArray wrapped =
		    QByteArray("call sip-address=sip:alice:s3cr3t@example.org;transport=tls;x=the-line-is-long-enough")
		        .toBase64();
		wrapped.insert(76, '\n');
		QTest::newRow("Base64 command, wrapped")
		    << QString::fromLatin1(wrapped + '\n')
		    << "call sip-address=sip:alice@example.org;transport=tls;x=the-line-is-long-enough";
	}
	void receivedCommandsAreLoggedWithoutSecrets() {
		QFETCH(QString, command);
		QFETCH(QString, logged);
		MessageCapture capture;
		// From a second instance, then from this one's own command line.
		emit app()->receivedMessage(3, command.toUtf8());
		useCommandLine({command});
		app()->sendCommand(true);
		syncCoreThread();
		QCOMPARE(capture.count(QtInfoMsg, "Received command from other application: `" + logged + "`."), 2);
		// Listed before the interpreter has read them: by their lengths.
		const QStringList executing = capture.messages(QtDebugMsg).filter("Executing");
		QCOMPARE(executing.size(), 1);
		QVERIFY2(executing.first().contains(QString("a text of %1 characters").arg(command.size())),
		         qPrintable(executing.first()));
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("s3cr3t"), qPrintable(line));
	}

	void primaryWithoutCommandsSendsNothing() {
		QSignalSpy received(app(), &SingleApplication::receivedMessage);
		app()->sendCommand(true);
		QCOMPARE(received.size(), 0);
	}

	void emptyMessageRunsTheWaitingCommand() {
		QSignalSpy received(app(), &SingleApplication::receivedMessage);
		MessageCapture capture;
		app()->sendCommand(false);
		syncCoreThread();
		QCOMPARE(received.size(), 1);
		QCOMPARE(received.at(0).at(0).value<quint32>(), 0u);
		QCOMPARE(received.at(0).at(1).toByteArray(), QByteArray());
		QCOMPARE(capture.count(QtInfoMsg, "Check with CliModel for commands"), 1);
		QCOMPARE(capture.count(QtInfoMsg, "Queue is empty. Nothing to do."), 1);
		QCOMPARE(capture.count(QtInfoMsg, "Detecting cli command"), 0);
	}

	void showCommandRaisesTheMainWindow() {
		QQuickWindow window;
		app()->setMainWindow(&window);
		emit app()->receivedMessage(3, "show");
		QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), waitLimit(5000));
		QCOMPARE(app()->getLastActiveWindow(), &window);
		app()->setMainWindow(nullptr);
		app()->setLastActiveWindow(nullptr);
	}
};

ORVELLE_TEST(AppTest)
#include "AppTest.moc"
