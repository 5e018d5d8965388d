#include "FakeDemoRunner.h"
#include "FakeAssistant.h"
#include "FakeAssistantStore.h"
#include "FakeChatServer.h"
#include "FakeDemoAssistant.h"
#include "FakeVoiceServer.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>
#include <QtTest>
#include <memory>

using namespace orvelle::test;

// The runner's side of the demo and the day: the stand-in programs where the program looks, and
// the service announcing waiting messages on the messaging channel, seen from a plain socket that
// answers as the program does.
class FakeDemoRunnerTest : public QObject {
	Q_OBJECT

	QTemporaryDir mDir;
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<FakeChatServer> mChat;
	std::unique_ptr<FakeDemoRunner> mRunner;
	std::unique_ptr<QWebSocket> mSocket;
	QNetworkAccessManager mNetwork;
	// The requests the socket received.
	QList<QJsonObject> mReceived;

	// The messaging channel as the program holds it: each "assistantWanted" answered with a
	// readiness that counts the announcements.
	void openChannel() {
		mSocket = std::make_unique<QWebSocket>();
		connect(mSocket.get(), &QWebSocket::textMessageReceived, this, [this](const QString &text) {
			const QJsonObject request = QJsonDocument::fromJson(text.toUtf8()).object();
			if (request.value("method").toString() != u"assistantWanted") return;
			mReceived << request;
			answer(request.value("id"), {{"enabled", true}, {"seen", int(mReceived.size())}});
		});
		QWebSocketHandshakeOptions options;
		options.setSubprotocols({mChat->token + "#device"});
		mSocket->open(QNetworkRequest(QUrl(FakeChatServer::SocketUrl)), options);
		QTRY_COMPARE_WITH_TIMEOUT(mChat->openSockets(), 1, waitLimit(5000));
	}
	void answer(const QJsonValue &id, const QJsonObject &result) {
		mSocket->sendTextMessage(QJsonDocument(QJsonObject{{"jsonrpc", "2.0"}, {"id", id}, {"result", result}})
		                             .toJson(QJsonDocument::Compact));
	}
	int issuePass() {
		QNetworkRequest request{QUrl(FakeTovik7Account::apiBase() + "/mobile/assistant/pass")};
		request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
		request.setRawHeader("Authorization", "Bearer " + mAccount->accessToken().toUtf8());
		std::unique_ptr<QNetworkReply> reply(
		    mNetwork.post(request, QJsonDocument(QJsonObject{{"device", "device-1"}, {"access", "all"}}).toJson()));
		if (!QTest::qWaitFor([&] { return reply->isFinished(); }, waitLimit(10000))) return 0;
		return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
	}

private slots:
	void init() {
		QVERIFY(mDir.isValid());
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mChat = std::make_unique<FakeChatServer>(*mServer, *mAccount);
		mRunner = std::make_unique<FakeDemoRunner>(*mServer, *mAccount, *mChat, FAKE_AGENT_CLI, mDir.filePath("agents"),
		                                           FakeDemoRunner::Timing{0, 50});
		mReceived.clear();
	}
	void cleanup() {
		mSocket.reset();
		mRunner.reset();
		mChat.reset();
		mAccount.reset();
		mServer.reset();
	}

	// Each stand-in answers as the program's checks expect of that product, and records the call.
	void standIns_data() {
		QTest::addColumn<QString>("program");
		QTest::addColumn<QStringList>("arguments");
		QTest::addColumn<QString>("command");
		QTest::addColumn<QString>("output");
		QTest::addColumn<int>("exitCode");
		QTest::newRow("claude version") << "claude" << QStringList{"--version"} << "version"
		                                << "2.1.3 (Claude Code)\n"
		                                << 0;
		QTest::newRow("claude signed in")
		    << "claude" << QStringList{"auth", "status"} << "status"
		    << R"({"loggedIn": true, "authMethod": "claude.ai", "subscriptionType": "pro"})"
		       "\n"
		    << 0;
		QTest::newRow("codex version") << "codex" << QStringList{"--version"} << "version"
		                               << "codex-cli 0.9.1\n"
		                               << 0;
		QTest::newRow("codex not signed in") << "codex" << QStringList{"login", "status"} << "status"
		                                     << "Not logged in\n"
		                                     << 1;
	}
	void standIns() {
		QFETCH(QString, program);
		QFETCH(QStringList, arguments);
		QFETCH(QString, command);
		QFETCH(QString, output);
		QFETCH(int, exitCode);
		QCOMPARE(mRunner->bin(), QDir(mDir.filePath("agents")).absoluteFilePath("bin"));
		QProcess process;
		process.start(mRunner->bin() + '/' + program, arguments);
		QVERIFY(process.waitForFinished(waitLimit(20000)));
		QCOMPARE(process.exitStatus(), QProcess::NormalExit);
		QCOMPARE(process.exitCode(), exitCode);
		QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), output);
		const QList<QJsonObject> records = mRunner->records();
		QCOMPARE(records.size(), 1);
		QCOMPARE(records.first().value("command").toString(), command);
	}

	// A sign-in done in a terminal changes what the program's next check of it says.
	void codexSignInSticks() {
		const auto codex = [this](const QStringList &arguments) {
			QProcess process;
			process.start(mRunner->bin() + "/codex", arguments);
			return process.waitForFinished(waitLimit(20000)) ? process.exitCode() : -1;
		};
		QCOMPARE(codex({"login", "status"}), 1);
		QCOMPARE(codex({"login"}), 0);
		QCOMPARE(codex({"login", "status"}), 0);
	}

	// Announcements go out under numeric ids of their own, each "assistantWanted" without
	// parameters; only the answers under those ids count as the program's readiness.
	void announcementsCollectReadiness() {
		openChannel();
		mRunner->announce();
		mRunner->announce();
		QTRY_COMPARE_WITH_TIMEOUT(mRunner->readiness.size(), 2, waitLimit(5000));
		QCOMPARE(mRunner->announced(), 2);
		QCOMPARE(mReceived.size(), 2);
		for (const QJsonObject &request : mReceived) {
			QVERIFY(request.value("id").isDouble());
			QCOMPARE(request.value("params"), QJsonArray());
		}
		QVERIFY(mReceived[0].value("id") != mReceived[1].value("id"));
		QCOMPARE(mRunner->readiness[1].value("seen"), 2);

		// An answer under another id (a call of the program's own, an announcement not made) is not
		// readiness; it goes before the next announcement's answer on the same socket.
		answer(1, {{"other", true}});
		answer(mReceived[1].value("id").toInt() + 100, {{"other", true}});
		answer(QString::number(mReceived[0].value("id").toInt()), {{"other", true}});
		mRunner->announce();
		QTRY_COMPARE_WITH_TIMEOUT(mReceived.size(), 3, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(mRunner->readiness.size(), 3, waitLimit(5000));
		QCOMPARE(mRunner->readiness.last().value("seen"), 3);
	}

	// A pass issued while messages wait (a runner switched on, or back) has them announced again;
	// the runner then takes them through the service's tools.
	void passAnnouncesWhatWaited() {
		openChannel();
		QList<FakeAgentTools::Message> waiting{{"m-1", "c-1", "Which invoices are overdue?"}};
		mRunner->waiting = [&waiting] { return waiting; };
		QCOMPARE(issuePass(), 200);
		QTRY_COMPARE_WITH_TIMEOUT(mReceived.size(), 1, waitLimit(5000));
		QCOMPARE(mRunner->announced(), 1);
		// Ready once the program's answer came back over the socket.
		QTRY_COMPARE_WITH_TIMEOUT(mRunner->readiness.size(), 1, waitLimit(5000));
		QCOMPARE(mRunner->tools().waiting().size(), 1);
		mRunner->waiting = {};
	}

	// The demo's Assistant question for the owner's agent is what a run takes: announced by the
	// Assistant under its own id, announced again when the runner takes a pass, and each message
	// asked since the last answer handed out; the answer lands in its conversation as a new unread
	// reply, and the conversation waits no more.
	void assistantQuestionsGoToTheRunner() {
		FakeAssistant assistant(*mServer, *mAccount);
		FakeAssistantStore store(*mServer, assistant, false);
		FakeVoiceServer voice(*mServer, assistant);
		FakeDemoAssistant demo(assistant, store, voice);
		demo.chat = mChat.get();
		mRunner->answerFor(assistant);
		openChannel();

		const QString conversation = demo.askAgent("Calls to return", "Who should I call back first?");
		QTRY_COMPARE_WITH_TIMEOUT(mReceived.size(), 1, waitLimit(5000));
		QCOMPARE(mReceived.first().value("id").toString(), demo.announced.first());
		QCOMPARE(assistant.conversations.first().value("title").toString(), "Calls to return");
		QVERIFY(assistant.waiting.contains(conversation));
		QVERIFY(assistant.unread.value(conversation).isEmpty());
		// Asked again while it waits: both go to the agent, the seeded conversations do not.
		assistant.store(conversation, {{"id", "m-again"},
		                               {"role", "user"},
		                               {"parts", QJsonArray{QJsonObject{{"type", "text"}, {"text", "And then?"}}}}});
		QList<FakeAgentTools::Message> waiting = mRunner->tools().waiting();
		QCOMPARE(waiting.size(), 2);
		QCOMPARE(waiting[0].conversationId, conversation);
		QCOMPARE(waiting[0].text, "Who should I call back first?");
		QCOMPARE(waiting[1].id, "m-again");

		QCOMPARE(issuePass(), 200);
		QTRY_COMPARE_WITH_TIMEOUT(mReceived.size(), 2, waitLimit(5000));
		QVERIFY(mReceived.last().value("id").isDouble());

		mRunner->tools().answered(waiting[0], "Call Omar Haddad first.");
		QVERIFY(!assistant.waiting.contains(conversation));
		const QJsonObject answer = assistant.messages.value(conversation).last().toObject();
		QCOMPARE(answer.value("role").toString(), "assistant");
		QCOMPARE(FakeAssistant::textOf(answer), "Call Omar Haddad first.");
		QCOMPARE(assistant.unread.value(conversation), QStringList{answer.value("id").toString()});
		QVERIFY(mRunner->tools().waiting().isEmpty());
	}
};

ORVELLE_TEST_STARTING_PROCESSES(FakeDemoRunnerTest)
#include "FakeDemoRunnerTest.moc"
