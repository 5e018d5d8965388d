#include "FakeChatServer.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QWebSocketHandshakeOptions>
#include <QtTest>
#include <numeric>

using namespace orvelle::test;

namespace {
struct RpcOutcome {
	int calls = 0;
	bool ok = true;
	QJsonValue value = QJsonValue::Undefined;

	Tovik7Service::RpcDone recorder() {
		return [this](bool o, const QJsonValue &v) {
			++calls;
			ok = o;
			value = v;
		};
	}
};
const QString Unavailable = "Messaging is unavailable. Retrying…";
const QString Reconnecting = "Messaging disconnected. Reconnecting…";
const QString TooLarge = "Messaging disconnected: Tovik7 sent a message too large to read. Reconnecting…";
const QString RequestFailed = "Tovik7 could not complete the request.";
const QString TimedOut = "The message request timed out. Check the conversation before retrying.";

// Every message the process logs while it lives, whatever its level.
class LoggedLines {
public:
	LoggedLines() {
		sLines.clear();
		mPrevious = qInstallMessageHandler(&LoggedLines::take);
	}
	~LoggedLines() {
		qInstallMessageHandler(mPrevious);
	}
	static QString all() {
		return sLines.join('\n');
	}

private:
	static void take(QtMsgType, const QMessageLogContext &, const QString &message) {
		sLines << message;
	}
	static inline QStringList sLines;
	QtMessageHandler mPrevious = nullptr;
};
} // namespace

// The messaging channel against the fake chat server: bootstrap, websocket, JSON-RPC, back-off,
// keep-alive, refresh and the REST client.
class Tovik7ServiceChannelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<FakeChatServer> mChat;
	std::unique_ptr<Tovik7Service> mService;

	QString error() const {
		return mService->property("error").toString();
	}
	bool connected() const {
		return mService->property("connected").toBool();
	}
	int bootstraps() const {
		return mServer->count("GET", FakeTovik7Account::apiPath("mobile/chat/bootstrap"));
	}
	// Signed in and connected, the opening requests answered.
	void connect() {
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->bootstrap();
		QTRY_VERIFY_WITH_TIMEOUT(connected(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("getPresence").size(), 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
	}

	// Connected, then dropped by the server at once: the wait before the next try joins waits.
	void connectAndLose(QList<int> &waits) {
		QTimer &retry = Tovik7ServiceTestAccess::reconnectTimer(*mService);
		mService->bootstrap();
		QTRY_VERIFY_WITH_TIMEOUT(connected(), waitLimit(5000));
		// The socket's error (which may start the wait) can come before its disconnection: the
		// service's own handler was connected first, so it has run once the spy records.
		QSignalSpy lost(&Tovik7ServiceTestAccess::socket(*mService), &QWebSocket::disconnected);
		mChat->closeAll();
		QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, waitLimit(5000));
		QVERIFY(retry.isActive());
		waits << retry.interval();
		retry.stop();
	}

private slots:
	void init() {
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mChat = std::make_unique<FakeChatServer>(*mServer, *mAccount);
		mService = std::make_unique<Tovik7Service>();
	}
	void cleanup() {
		mService.reset();
		mChat.reset();
		mAccount.reset();
		mServer.reset();
	}

	void bootstrapRefusals_data() {
		QTest::addColumn<QString>("url");
		QTest::addColumn<QString>("token");
		QTest::addColumn<int>("status");
		QTest::newRow("ws") << "ws://chat.tovik7.example/ws"
		                    << "t" << 200;
		QTest::newRow("foreign host") << "wss://chat.elsewhere.example/ws"
		                              << "t" << 200;
		QTest::newRow("empty token") << FakeChatServer::SocketUrl << "" << 200;
		QTest::newRow("refused") << FakeChatServer::SocketUrl << "t" << 500;
		// A token that is no token of the handshake's grammar cannot travel as its subprotocol.
		for (const QString &token : {"c2VjcmV0/dG9rZW4=", "secret token", "secret,token", "secret:token",
		                             "secret\"token", "sécret-token", "secret\ttoken", "secret;token"})
			QTest::newRow(qPrintable("token " + token)) << FakeChatServer::SocketUrl << token << 200;
	}
	void bootstrapRefusals() {
		QFETCH(QString, url);
		QFETCH(QString, token);
		QFETCH(int, status);
		const LoggedLines logged;
		mChat->socketUrl = url;
		mChat->token = token;
		if (status != 200)
			mServer->on("GET", FakeTovik7Account::apiPath("mobile/chat/bootstrap"), FakeReply::raw(status, "{}"));
		mService->bootstrap();
		QCOMPARE(bootstraps(), 0); // signed out: nothing asked
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->setProperty("busy", true);
		QSignalSpy changed(mService.get(), &Tovik7Service::changed);
		mService->bootstrap();
		QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, waitLimit(5000));
		// The token stays out of the log whatever it holds (the log may quote it escaped: its start).
		if (token.size() >= 6) QVERIFY2(!LoggedLines::all().contains(token.left(6)), qPrintable(LoggedLines::all()));
		QCOMPARE(error(), Unavailable);
		QVERIFY(!mService->property("busy").toBool());
		const QTimer &retry = Tovik7ServiceTestAccess::reconnectTimer(*mService);
		QVERIFY(retry.isActive());
		QCOMPARE(retry.interval(), 15000);
		QCOMPARE(mChat->openSockets(), 0);
		mService->signOut();
		QVERIFY(!retry.isActive());
		// No socket was made for a channel that never opened: a websocket loads the TLS
		// libraries as it is made.
		QVERIFY(!Tovik7ServiceTestAccess::existingSocket(*mService));
	}

	// Tokens made of letters, digits and every mark of the handshake's grammar open the channel.
	void tokensThatTravel_data() {
		QTest::addColumn<QString>("token");
		QTest::newRow("plain") << "chat-token-1";
		QTest::newRow("web token") << "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiI0MiJ9.c2lnbmF0dXJl-_";
		QTest::newRow("marks") << "a!$%&'*+-.^_`|~Z09";
	}
	void tokensThatTravel() {
		QFETCH(QString, token);
		mChat->token = token;
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->bootstrap();
		QTRY_VERIFY_WITH_TIMEOUT(connected(), waitLimit(5000));
		QVERIFY(error().isEmpty());
		const QList<FakeRequest> upgrades = mServer->requests("GET", "/ws");
		QCOMPARE(upgrades.size(), 1);
		QCOMPARE(upgrades.first().header("Sec-WebSocket-Protocol"), (token + '#' + mService->getDeviceId()).toUtf8());
	}

	void bootstrapOpensTheSocket() {
		mChat->userId = 42;
		// The hidden conversations come from the new user's settings, not the previous one's.
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->setProperty("currentUserId", "42");
		QSettings().setValue(mService->chatSettingsKey() + "hiddenConversations",
		                     QStringList{"team:7", "sms:15550100"});
		mService->setProperty("currentUserId", "u-1");
		QSettings().setValue(mService->chatSettingsKey() + "hiddenConversations", QStringList{"team:1"});
		mService->setProperty("error", "old");
		QVERIFY(!Tovik7ServiceTestAccess::existingSocket(*mService));

		mService->bootstrap();
		QTRY_VERIFY_WITH_TIMEOUT(connected(), waitLimit(5000));
		QCOMPARE(mService->property("currentUserId").toString(), "42");
		QCOMPARE(Tovik7ServiceTestAccess::hiddenConversations(*mService), QSet<QString>({"team:7", "sms:15550100"}));
		QVERIFY(error().isEmpty());
		const QList<FakeRequest> upgrades = mServer->requests("GET", "/ws");
		QCOMPARE(upgrades.size(), 1);
		QCOMPARE(upgrades.first().header("Sec-WebSocket-Protocol"),
		         QByteArray("chat-token-1#") + mService->getDeviceId().toUtf8());
		// The connection loads the whole directory and the presence.
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls().size(), 5, waitLimit(5000));
		QStringList methods;
		for (const QJsonObject &call : mChat->calls())
			methods << call.value("method").toString();
		QCOMPARE(methods,
		         QStringList({"getAllUsers", "getAllRooms", "getUserSmsPartiesV2", "getSmsSenders", "getPresence"}));
		// Connected: a second bootstrap asks nothing.
		mService->bootstrap();
		QCOMPARE(bootstraps(), 1);
	}

	void refusedHandshakeNeverConnects() {
		mServer->on("GET", FakeTovik7Account::apiPath("mobile/chat/bootstrap"),
		            FakeReply::envelope(QJsonObject{
		                {"websocket_url", FakeChatServer::SocketUrl}, {"token", "stale-token"}, {"user_id", "u-42"}}));
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->bootstrap();
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::reconnectTimer(*mService).isActive(), waitLimit(5000));
		QVERIFY(!connected());
		QCOMPARE(mChat->openSockets(), 0);
	}

	void requestEnvelope() {
		connect();
		RpcOutcome outcome;
		mService->rpc("getChatMessagesV2", {12, "a"}, outcome.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(5000));
		const QString frame = QString::fromUtf8(mChat->frames().last());
		QVERIFY2(
		    QRegularExpression(
		        R"(^\{"id":"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}","jsonrpc":"2\.0","method":"getChatMessagesV2","params":\[12,"a"\]\}$)")
		        .match(frame)
		        .hasMatch(),
		    qPrintable(frame));
	}

	void replies_data() {
		QTest::addColumn<QJsonObject>("reply");
		QTest::addColumn<bool>("ok");
		QTest::addColumn<QJsonValue>("value");
		QTest::addColumn<QString>("sentence");
		QTest::newRow("result") << QJsonObject{{"result", QJsonArray{1}}} << true << QJsonValue(QJsonArray{1})
		                        << QString();
		QTest::newRow("error with a result")
		    << QJsonObject{{"result", 5}, {"error", QJsonObject{}}} << false << QJsonValue(5) << RequestFailed;
		QTest::newRow("error alone") << QJsonObject{{"error", "no"}} << false << QJsonValue(QJsonValue::Undefined)
		                             << RequestFailed;
	}
	void replies() {
		QFETCH(QJsonObject, reply);
		connect();
		mChat->on("m", [reply](const QJsonObject &) { return reply; });
		RpcOutcome outcome;
		mService->rpc("m", {}, outcome.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(5000));
		QTEST(outcome.ok, "ok");
		QTEST(outcome.value, "value");
		QTEST(error(), "sentence");
		QCOMPARE(Tovik7ServiceTestAccess::pending(*mService), 0);
	}

	void framesThatMatchNothing() {
		connect();
		mChat->silence("m");
		RpcOutcome outcome;
		mService->rpc("m", {}, outcome.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("m").size(), 1, waitLimit(5000));
		const QString id = mChat->calls("m").first().value("id").toString();
		// A numeric id, an array and text that is no JSON leave the request waiting.
		mChat->sendText(R"({"jsonrpc":"2.0","id":12,"result":[]})");
		mChat->sendText("[1,2]");
		mChat->sendText("not json");
		mChat->reply(id, {{"result", "done"}});
		QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(5000));
		QCOMPARE(outcome.value, QJsonValue("done"));
	}

	// Three silenced requests, then the channel's slice cut to nothing: one frame per turn of
	// the event loop. ids: the requests'; their replies append their results to order.
	void slicedRequests(QStringList &ids, QStringList &order, QList<RpcOutcome> &outcomes) {
		connect();
		mChat->silence("m");
		outcomes = QList<RpcOutcome>(3);
		for (RpcOutcome &outcome : outcomes)
			mService->rpc(
			    "m", {},
			    [&order, &outcome](bool ok, const QJsonValue &value) {
				    outcome.recorder()(ok, value);
				    order << (ok ? value.toString() : "failed");
			    },
			    true);
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("m").size(), 3, waitLimit(5000));
		for (const QJsonObject &call : mChat->calls("m"))
			ids << call.value("id").toString();
		Tovik7ServiceTestAccess::setFrameSlice(*mService, 0);
		QCoreApplication::processEvents(); // this turn's slice, if frames came in it, is over
	}
	// One more request after those of slicedRequests: its reply notes how many users' presence
	// was known when it came, which tells what the frames before it had applied. Returns its id.
	QString requestNotingTyping(int &typingAtReply) {
		mService->rpc(
		    "m", {},
		    [&](bool, const QJsonValue &) { typingAtReply = Tovik7ServiceTestAccess::presenceUsers(*mService); }, true);
		[&] { QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("m").size(), 4, waitLimit(5000)); }();
		return mChat->calls("m").last().value("id").toString();
	}
	static QJsonObject replyFrame(const QString &id, const QString &result) {
		return {{"jsonrpc", "2.0"}, {"id", id}, {"result", result}};
	}

	// A burst read at once keeps the window drawing: its frames are spread over turns of the
	// event loop, in the order they came.
	void burstSpreadOverTurns() {
		QStringList ids, order;
		QList<RpcOutcome> outcomes;
		slicedRequests(ids, order, outcomes);
		for (int i = 0; i < 3; ++i)
			Tovik7ServiceTestAccess::socketFrame(*mService, replyFrame(ids[i], QString::number(i)));
		QCOMPARE(order, QStringList{"0"}); // the first at once, the others in later turns
		QTRY_COMPARE_WITH_TIMEOUT(order, QStringList({"0", "1", "2"}), waitLimit(5000));
		QCOMPARE(Tovik7ServiceTestAccess::pending(*mService), 0);
	}

	// Frames waiting for their turn when the channel drops are handled before the drop fails
	// the requests still open: a reply that came is not lost.
	void dropHandlesWaitingFramesFirst() {
		QStringList ids, order;
		QList<RpcOutcome> outcomes;
		slicedRequests(ids, order, outcomes);
		Tovik7ServiceTestAccess::socketFrame(*mService, replyFrame(ids[0], "0"));
		Tovik7ServiceTestAccess::socketFrame(*mService, replyFrame(ids[1], "1"));
		QCOMPARE(order, QStringList{"0"});
		Tovik7ServiceTestAccess::socketDisconnected(*mService);
		QCOMPARE(order, QStringList({"0", "1", "failed"}));
		QVERIFY(outcomes[1].ok);
	}

	// Guards a message that Qt assembled whole (up to about 2 GiB) before the channel could refuse
	// it: over the limit, whether in one frame, in fragments or in a frame that never ends, the
	// socket closes the channel with "message too big" as it arrives; the requests still open
	// fail, and the reconnection takes over.
	void oversizedMessageClosesTheChannel_data() {
		QTest::addColumn<QList<qsizetype>>("fragments"); // bytes of each frame of the message, in UTF-8
		QTest::addColumn<bool>("wide");                  // its padding of two-byte characters
		QTest::addColumn<bool>("ends");                  // the last frame is final
		QTest::addColumn<bool>("read");
		const qsizetype limit = Tovik7Service::FrameLimit;
		QTest::newRow("at the limit") << QList<qsizetype>{limit} << false << true << true;
		QTest::newRow("at the limit in fragments")
		    << QList<qsizetype>{limit / 2, limit - limit / 2} << false << true << true;
		QTest::newRow("one byte over") << QList<qsizetype>{limit + 1} << false << true << false;
		QTest::newRow("fewer characters than the limit, more bytes")
		    << QList<qsizetype>{limit + 2} << true << true << false;
		QTest::newRow("one byte over in fragments")
		    << QList<qsizetype>{limit / 2, limit / 2 + 1} << false << true << false;
		QTest::newRow("a frame over the limit, the message never ended")
		    << QList<qsizetype>{limit + 1} << false << false << false;
	}
	void oversizedMessageClosesTheChannel() {
		QFETCH(QList<qsizetype>, fragments);
		QFETCH(bool, wide);
		QFETCH(bool, ends);
		QFETCH(bool, read);
		connect();
		mChat->silence("m");
		RpcOutcome big;
		mService->rpc("m", {}, big.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("m").size(), 1, waitLimit(5000));
		const QString bigId = mChat->calls("m").at(0).value("id").toString();

		const QByteArray head = "{\"jsonrpc\":\"2.0\",\"id\":\"" + bigId.toUtf8() + "\",\"result\":\"";
		const QByteArray tail = "\"}";
		const qsizetype bytes = std::accumulate(fragments.cbegin(), fragments.cend(), qsizetype(0));
		const qsizetype padding = bytes - head.size() - tail.size();
		const QByteArray text =
		    wide ? QString(padding / 2, QChar(0xe9)).toUtf8() + QByteArray(padding % 2, 'a') : QByteArray(padding, 'a');
		const QByteArray message = head + text + tail;
		QCOMPARE(message.size(), bytes);
		QVERIFY(QString::fromUtf8(message).size() <= Tovik7Service::FrameLimit || !wide);
		QList<QByteArray> parts;
		for (qsizetype at = 0, i = 0; i < fragments.size(); at += fragments[i++])
			parts << message.mid(at, fragments[i]);

		mChat->sendFragments(parts, ends);
		if (read) {
			QTRY_COMPARE_WITH_TIMEOUT(big.calls, 1, waitLimit(5000));
			QVERIFY(big.ok);
			QCOMPARE(big.value.toString().size(), padding);
			QVERIFY(connected());
			QVERIFY(mChat->closeCodes().isEmpty());
			return;
		}
		QTRY_VERIFY_WITH_TIMEOUT(!connected(), waitLimit(5000));
		// The client may count itself closed before its close frame reached the server. Qt repeats
		// that frame while the rest of a large frame still arrives.
		QTRY_VERIFY_WITH_TIMEOUT(!mChat->closeCodes().isEmpty(), waitLimit(5000));
		const QList<int> codes = mChat->closeCodes();
		QCOMPARE(codes.count(1009), codes.size());
		QCOMPARE(big.calls, 1);
		QVERIFY(!big.ok);
		QVERIFY(Tovik7ServiceTestAccess::reconnectTimer(*mService).isActive());
	}

	// Guards a reconnection every two seconds for ever: a server that answers the opening
	// directory over the size limit at every connection drops the channel each time, and the
	// waits grow to the longest while the user is told why. A connection that lasts starts the
	// waits again from the first.
	void oversizedOpeningReplyBacksOff() {
		mChat->on("getAllRooms", [](const QJsonObject &) {
			const QJsonObject room{{"id", "1"}, {"name", QString(Tovik7Service::FrameLimit, 'a')}};
			return std::optional<QJsonObject>(QJsonObject{{"result", QJsonArray{room}}});
		});
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		QTimer &retry = Tovik7ServiceTestAccess::reconnectTimer(*mService);
		QSignalSpy lost(&Tovik7ServiceTestAccess::socket(*mService), &QWebSocket::disconnected);
		QList<int> waits;
		for (int drop = 1; drop <= 5; ++drop) {
			mService->bootstrap();
			// The service's own handler was connected first, so it has run once the spy records.
			QTRY_COMPARE_WITH_TIMEOUT(lost.size(), drop, waitLimit(5000));
			QVERIFY(retry.isActive());
			QCOMPARE(error(), TooLarge);
			waits << retry.interval();
			retry.stop();
		}
		QCOMPARE(waits, QList<int>({2000, 4000, 8000, 16000, 30000}));
		QCOMPARE(mChat->closeCodes().count(1009), mChat->closeCodes().size());

		// Answered within the limit, the connection lasts; dropped afterwards, the wait is the first.
		mChat->on("getAllRooms", [](const QJsonObject &) {
			return std::optional<QJsonObject>(QJsonObject{{"result", QJsonArray{}}});
		});
		QTimer &settle = Tovik7ServiceTestAccess::reconnectSettleTimer(*mService);
		settle.setInterval(1);
		mService->bootstrap();
		QTRY_VERIFY_WITH_TIMEOUT(connected(), waitLimit(5000));
		QVERIFY(error().isEmpty());
		QTRY_VERIFY_WITH_TIMEOUT(!settle.isActive(), waitLimit(5000));
		mChat->closeAll();
		QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 6, waitLimit(5000));
		QCOMPARE(retry.interval(), 2000);
		QCOMPARE(error(), Reconnecting);
	}

	// A text over the limit handed to the channel by other means is not read: dropped with a
	// warning, the channel stays open.
	void oversizedTextIsDropped() {
		connect();
		mChat->silence("m");
		RpcOutcome outcome;
		mService->rpc("m", {}, outcome.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("m").size(), 1, waitLimit(5000));
		const QString id = mChat->calls("m").at(0).value("id").toString();
		const QString text = "{\"jsonrpc\":\"2.0\",\"id\":\"" + id + "\",\"result\":\"" +
		                     QString(Tovik7Service::FrameLimit, 'a') + "\"}";
		MessageCapture capture;
		Tovik7ServiceTestAccess::textToTheEnd(*mService, text);
		QCOMPARE(outcome.calls, 0);
		QCOMPARE(capture.count(QtWarningMsg, "bytes is over the limit of"), 1);
		QVERIFY(connected());
		QCOMPARE(Tovik7ServiceTestAccess::pending(*mService), 1);
	}

	// A frame of many presence records is handled over several turns of the event loop, a slice
	// at a time, and the frames after it wait for its end.
	void largePresenceFrameIsSliced_data() {
		QTest::addColumn<int>("records");
		QTest::newRow("one") << 1;
		QTest::newRow("one slice") << int(Tovik7Service::PresenceSlice);
		QTest::newRow("one slice and one record") << int(Tovik7Service::PresenceSlice) + 1;
		QTest::newRow("several slices") << int(Tovik7Service::PresenceSlice) * 3 + 7;
	}
	void largePresenceFrameIsSliced() {
		QFETCH(int, records);
		QStringList ids, order;
		QList<RpcOutcome> outcomes;
		slicedRequests(ids, order, outcomes);
		QJsonArray entries;
		for (int i = 0; i < records; ++i)
			entries << QJsonObject{{"user", QString("u%1").arg(i)}, {"stat", 2}, {"typing", "7"}};
		const int before = Tovik7ServiceTestAccess::presenceUsers(*mService);
		int typingAtReply = -1;
		const QString id = requestNotingTyping(typingAtReply);

		Tovik7ServiceTestAccess::socketFrame(
		    *mService, {{"jsonrpc", "2.0"}, {"method", "updatePresence"}, {"params", QJsonArray{entries}}});
		QCOMPARE(Tovik7ServiceTestAccess::presenceUsers(*mService) - before,
		         qMin(records, int(Tovik7Service::PresenceSlice)));
		Tovik7ServiceTestAccess::socketFrame(*mService, replyFrame(id, "after"));
		QTRY_VERIFY_WITH_TIMEOUT(typingAtReply >= 0, waitLimit(5000));
		QCOMPARE(typingAtReply - before, records);
	}

	// A frame of several MB is read on a worker thread, so the turn it came in ends at once; the
	// frames after it wait for it, also when the channel closes while it is being read.
	void largeFrameIsReadAside_data() {
		QTest::addColumn<bool>("closes");
		QTest::newRow("read, then the next frame") << false;
		QTest::newRow("the channel closes while it is read") << true;
	}
	void largeFrameIsReadAside() {
		QFETCH(bool, closes);
		QStringList ids, order;
		QList<RpcOutcome> outcomes;
		slicedRequests(ids, order, outcomes);
		QJsonArray entries;
		const int records = 2 * Tovik7Service::PresenceSlice + 3;
		const QString padding(Tovik7Service::ReadAsideChars / records + 1, 'x');
		for (int i = 0; i < records; ++i)
			entries << QJsonObject{{"user", QString("u%1").arg(i)}, {"stat", 2}, {"typing", "7"}, {"note", padding}};
		const QJsonObject presence{{"jsonrpc", "2.0"}, {"method", "updatePresence"}, {"params", QJsonArray{entries}}};
		QVERIFY(QJsonDocument(presence).toJson(QJsonDocument::Compact).size() > Tovik7Service::ReadAsideChars);
		const int before = Tovik7ServiceTestAccess::presenceUsers(*mService);
		int typingAtReply = -1;
		const QString id = requestNotingTyping(typingAtReply);

		Tovik7ServiceTestAccess::socketFrame(*mService, presence);
		Tovik7ServiceTestAccess::socketFrame(*mService, replyFrame(id, "after"));
		QCOMPARE(Tovik7ServiceTestAccess::presenceUsers(*mService), before);
		QCOMPARE(typingAtReply, -1);
		if (closes) {
			Tovik7ServiceTestAccess::socketDisconnected(*mService);
			QCOMPARE(typingAtReply - before, records);
			return;
		}
		QTRY_VERIFY_WITH_TIMEOUT(typingAtReply >= 0, waitLimit(5000));
		QCOMPARE(typingAtReply - before, records);
	}

	void timeOutThenLateReply() {
		connect();
		Tovik7ServiceTestAccess::setRpcTimeout(*mService, 50);
		mChat->silence("m");
		RpcOutcome outcome;
		mService->rpc("m", {}, outcome.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(5000));
		QVERIFY(!outcome.ok);
		QVERIFY(outcome.value.isNull());
		QCOMPARE(error(), TimedOut);
		mChat->reply(mChat->calls("m").first().value("id").toString(), {{"result", 1}});
		// A later request's answer shows the late one has been read and ignored.
		mChat->onResult("n", 2);
		RpcOutcome next;
		mService->rpc("n", {}, next.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(next.calls, 1, waitLimit(5000));
		QCOMPARE(outcome.calls, 1);
	}

	void sentences() {
		connect();
		mService->fail("First sentence.");
		mChat->onError("m");
		RpcOutcome failed;
		mService->rpc("m", {}, failed.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(failed.calls, 1, waitLimit(5000));
		QCOMPARE(error(), "First sentence.");
		Tovik7ServiceTestAccess::setRpcTimeout(*mService, 50);
		mChat->silence("slow");
		RpcOutcome late;
		mService->rpc("slow", {}, late.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(late.calls, 1, waitLimit(5000));
		QCOMPARE(error(), TimedOut);
	}

	void notConnected_data() {
		QTest::addColumn<bool>("report");
		QTest::newRow("reported") << true;
		QTest::newRow("quiet") << false;
	}
	void notConnected() {
		QFETCH(bool, report);
		QSignalSpy changed(mService.get(), &Tovik7Service::changed);
		RpcOutcome outcome;
		mService->rpc("m", {}, outcome.recorder(), report);
		QCOMPARE(outcome.calls, 1);
		QVERIFY(!outcome.ok);
		QVERIFY(outcome.value.isNull());
		QCOMPARE(error(), report ? "Messaging is disconnected." : "");
		QCOMPARE(changed.size(), report ? 1 : 0);
	}

	void dropFailsEveryPendingRequest() {
		connect();
		mChat->silence("m");
		RpcOutcome a, b, c;
		mService->rpc("m", {}, a.recorder(), true);
		mService->rpc("m", {}, b.recorder(), false);
		mService->rpc("m", {}, c.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("m").size(), 3, waitLimit(5000));
		mChat->closeAll();
		// The socket leaves Connected (closing handshake) before it reports the disconnection
		// that fails the requests: wait for the failures, all made in one go.
		QTRY_COMPARE_WITH_TIMEOUT(a.calls, 1, waitLimit(5000));
		QVERIFY(!connected());
		for (const RpcOutcome *outcome : {&a, &b, &c}) {
			QCOMPARE(outcome->calls, 1);
			QVERIFY(!outcome->ok);
			QVERIFY(outcome->value.isNull());
		}
		QCOMPARE(Tovik7ServiceTestAccess::pending(*mService), 0);
		QCOMPARE(error(), Reconnecting); // the request's sentence came first
		QVERIFY(Tovik7ServiceTestAccess::reconnectTimer(*mService).isActive());
		QCOMPARE(Tovik7ServiceTestAccess::reconnectTimer(*mService).interval(), 2000);
	}

	void backOff() {
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		const QTimer &timer = Tovik7ServiceTestAccess::reconnectTimer(*mService);
		QList<int> waits;
		for (int drop = 0; drop < 6; ++drop) {
			Tovik7ServiceTestAccess::socketDisconnected(*mService);
			waits << timer.interval();
		}
		QCOMPARE(waits, QList<int>({2000, 4000, 8000, 16000, 30000, 30000}));
		QCOMPARE(error(), Reconnecting);
		// A connection dropped at once keeps the longest wait; one that lasted resets it.
		Tovik7ServiceTestAccess::socketConnected(*mService);
		Tovik7ServiceTestAccess::socketDisconnected(*mService);
		QCOMPARE(timer.interval(), 30000);
		QTimer &settle = Tovik7ServiceTestAccess::reconnectSettleTimer(*mService);
		QCOMPARE(settle.interval(), 30000);
		Tovik7ServiceTestAccess::socketConnected(*mService);
		settle.start(0);
		QTRY_VERIFY_WITH_TIMEOUT(!settle.isActive(), waitLimit(5000));
		Tovik7ServiceTestAccess::socketDisconnected(*mService);
		QCOMPARE(timer.interval(), 2000);
		// An error while the wait runs changes nothing; once it has stopped, it starts again with
		// the current delay, which stays.
		Tovik7ServiceTestAccess::socketError(*mService);
		QCOMPARE(timer.interval(), 2000);
		QCOMPARE(Tovik7ServiceTestAccess::reconnectDelay(*mService), 4000);
		// A new session owes nothing to the last one's failures: its first error waits the shortest.
		mService->signOut();
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		Tovik7ServiceTestAccess::socketError(*mService);
		QVERIFY(timer.isActive());
		QCOMPARE(timer.interval(), 2000);
		QCOMPARE(Tovik7ServiceTestAccess::reconnectDelay(*mService), 2000);
	}

	// A connection the server drops at once makes the waits grow; after a sign-out, the next
	// session's first lost connection waits the shortest time again.
	void signInStartsTheWaitsAgain() {
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		QList<int> waits;
		for (int drop = 0; drop < 3; ++drop)
			connectAndLose(waits);
		QCOMPARE(waits, QList<int>({2000, 4000, 8000}));
		QCOMPARE(error(), Reconnecting);
		mService->signOut();
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		connectAndLose(waits);
		QCOMPARE(waits.last(), 2000);
	}

	void dropWhileSignedOutStartsNothing() {
		Tovik7ServiceTestAccess::socketDisconnected(*mService);
		Tovik7ServiceTestAccess::socketError(*mService);
		QVERIFY(!Tovik7ServiceTestAccess::reconnectTimer(*mService).isActive());
		QVERIFY(error().isEmpty());
	}

	void keepAliveTimes() {
		const OrvelleChatSocketHealth &health = Tovik7ServiceTestAccess::health(*mService);
		QCOMPARE(health.idleTimer().interval(), 30000);
		QCOMPARE(health.idleTimer().isSingleShot(), true);
		QCOMPARE(health.pongTimer().isSingleShot(), true);
	}

	// The channel's ping waits 15 s for its pong before the connection counts as dead.
	void pongWait() {
		mChat->pong = FakeChatServer::Pong::None;
		connect(); // the first ping goes at once
		const OrvelleChatSocketHealth &health = Tovik7ServiceTestAccess::health(*mService);
		QVERIFY(health.isPingOutstanding());
		QVERIFY(health.pongTimer().isActive());
		QCOMPARE(health.pongTimer().interval(), 15000);
		QVERIFY(!health.idleTimer().isActive());
		QVERIFY(connected());
	}

	void keepAlive_data() {
		QTest::addColumn<int>("pong");
		QTest::addColumn<bool>("kept");
		QTest::newRow("matching pong") << int(FakeChatServer::Pong::Answer) << true;
		QTest::newRow("other payload") << int(FakeChatServer::Pong::WrongPayload) << false;
		QTest::newRow("no pong") << int(FakeChatServer::Pong::None) << false;
	}
	void keepAlive() {
		QFETCH(int, pong);
		QFETCH(bool, kept);
		mChat->pong = FakeChatServer::Pong(pong);
		QWebSocket socket;
		OrvelleChatSocketHealth health(socket, nullptr, 60, 150);
		QWebSocketHandshakeOptions options;
		options.setSubprotocols({mChat->token + "#device"});
		socket.open(QNetworkRequest(QUrl(FakeChatServer::SocketUrl)), options);
		QTRY_COMPARE_WITH_TIMEOUT(mChat->pings().size(), 1, waitLimit(5000)); // at once on connection
		QCOMPARE(mChat->pings().first().size(), 16);
		if (kept) {
			// The matching pong starts the quiet wait; the next ping follows it with a new payload.
			QTRY_COMPARE_WITH_TIMEOUT(mChat->pings().size(), 3, waitLimit(5000));
			QVERIFY(mChat->pings()[1] != mChat->pings()[0]);
			QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
		} else {
			QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, waitLimit(5000));
			QCOMPARE(mChat->pings().size(), 1);
			QVERIFY(!health.isPingOutstanding());
		}
	}

	void refreshWhileConnected() {
		connect();
		QTRY_VERIFY_WITH_TIMEOUT(!Tovik7ServiceTestAccess::health(*mService).isPingOutstanding(),
		                         waitLimit(5000)); // the first pong came
		mChat->pong = FakeChatServer::Pong::None;
		mChat->silence("getPresence");
		mService->setProperty("activeTarget", "12");
		mService->setConversationVisible(true);
		const int pings = mChat->pings().size();
		mService->refresh();
		mService->refresh();
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("getAllUsers").size(), 3, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("getChatMessagesV2").size(), 3, waitLimit(5000));
		QCOMPARE(mChat->pings().size(), pings + 1);      // none while one is outstanding
		QCOMPARE(mChat->calls("getPresence").size(), 2); // none while one is in flight
		QCOMPARE(mChat->calls("getChatMessagesV2").last().value("params").toArray(), QJsonArray({12, 0}));
	}

	void refreshWhileDisconnected() {
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->setProperty("error", "old");
		mService->refresh();
		QVERIFY(error().isEmpty());
		QTRY_COMPARE_WITH_TIMEOUT(bootstraps(), 1, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(connected(), waitLimit(5000));
	}

	void signOutClosesTheChannel() {
		connect();
		mChat->silence("m");
		RpcOutcome outcome;
		mService->rpc("m", {}, outcome.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("m").size(), 1, waitLimit(5000));
		mService->signOut();
		QVERIFY(!connected());
		QCOMPARE(Tovik7ServiceTestAccess::pending(*mService), 0);
		QVERIFY(!Tovik7ServiceTestAccess::reconnectTimer(*mService).isActive());
		QVERIFY(!Tovik7ServiceTestAccess::health(*mService).isPingOutstanding());
		QVERIFY(!Tovik7ServiceTestAccess::health(*mService).pongTimer().isActive());
		QVERIFY(Tovik7ServiceTestAccess::chatToken(*mService).isEmpty());
		QTRY_COMPARE_WITH_TIMEOUT(mChat->openSockets(), 0, waitLimit(5000));
		QCOMPARE(outcome.calls, 0);
		QVERIFY(error().isEmpty());
	}

	void restClient_data() {
		QTest::addColumn<QString>("base");
		QTest::addColumn<QByteArray>("verb");
		QTest::addColumn<QByteArray>("body");
		QTest::newRow("GET") << FakeTovik7Account::ChatApi << QByteArray("GET") << QByteArray();
		QTest::newRow("POST, base with a slash")
		    << QString(FakeTovik7Account::ChatApi) + '/' << QByteArray("POST") << QByteArray("{}");
		QTest::newRow("PUT") << FakeTovik7Account::ChatApi << QByteArray("PUT") << QByteArray("{}");
		QTest::newRow("PATCH") << FakeTovik7Account::ChatApi << QByteArray("PATCH") << QByteArray("{}");
		QTest::newRow("DELETE") << FakeTovik7Account::ChatApi << QByteArray("DELETE") << QByteArray("{}");
	}
	void restClient() {
		QFETCH(QString, base);
		QFETCH(QByteArray, verb);
		QJsonObject document = mAccount->loginDocument();
		document["services"] = QJsonObject{{"sms_chat_api", base}};
		Tovik7ServiceTestAccess::signIn(*mService, document);
		mService->setProperty("currentUserId", "u-42");
		// Every method on the path, as the test asks them all.
		mServer->on("*", "/api/reactions/team/7",
		            [](const FakeRequest &) { return FakeReply::envelope(QJsonObject{}); });
		HttpOutcome outcome;
		mService->chatHttp("reactions/team/7", {}, verb, outcome.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(5000));
		QCOMPARE(outcome.status, 200);
		QCOMPARE(bootstraps(), 1); // the first token
		const QList<FakeRequest> sent = mServer->requests("*", "/api/*");
		QCOMPARE(sent.size(), 1);
		QCOMPARE(sent.first().path, "/api/reactions/team/7");
		QCOMPARE(sent.first().method, verb);
		QTEST(sent.first().body, "body");
		QCOMPARE(sent.first().bearer(), mChat->token);
	}

	void restClientTokens() {
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->setProperty("currentUserId", "u-42");
		Tovik7ServiceTestAccess::chatToken(*mService) = "stale";
		HttpOutcome renewed;
		mService->chatHttp("push/rooms/3", {}, "GET", renewed.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(renewed.calls, 1, waitLimit(5000));
		QCOMPARE(renewed.status, 200);
		QCOMPARE(bootstraps(), 1);
		QCOMPARE(mServer->count("*", "/api/*"), 2);

		// Refused twice: the 401 reaches the caller, the new token stays.
		mServer->on("GET", "/api/push/rooms/3", FakeReply::failure(401, "no"));
		HttpOutcome refused;
		mService->chatHttp("push/rooms/3", {}, "GET", refused.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(refused.calls, 1, waitLimit(5000));
		QCOMPARE(refused.status, 401);
		QCOMPARE(bootstraps(), 2);
		QCOMPARE(Tovik7ServiceTestAccess::chatToken(*mService), mChat->token);

		// A token for someone else is not taken.
		Tovik7ServiceTestAccess::chatToken(*mService).clear();
		mService->setProperty("currentUserId", "someone-else");
		HttpOutcome foreign;
		mService->chatHttp("push/rooms/3", {}, "GET", foreign.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(foreign.calls, 1, waitLimit(5000));
		QCOMPARE(foreign.status, 0);
		QVERIFY(Tovik7ServiceTestAccess::chatToken(*mService).isEmpty());
	}

	void restClientWithoutBase() {
		QJsonObject document = mAccount->loginDocument();
		document.remove("services");
		Tovik7ServiceTestAccess::signIn(*mService, document);
		Tovik7ServiceTestAccess::chatToken(*mService) = mChat->token;
		HttpOutcome outcome;
		mService->chatHttp("visibility/team", {}, "POST", outcome.recorder(), true);
		QCOMPARE(outcome.calls, 1);
		QCOMPARE(outcome.status, 0);
		QVERIFY(mServer->requests().isEmpty());
	}

	void keys_data() {
		QTest::addColumn<QString>("id");
		QTest::addColumn<QString>("conversation");
		QTest::addColumn<bool>("sms");
		QTest::addColumn<QString>("key");
		QTest::newRow("team 12, message 7") << "7"
		                                    << "12" << false << "team:2:12:7";
		QTest::newRow("team 1, message 27") << "27"
		                                    << "1" << false << "team:1:1:27";
		QTest::newRow("sms 555, message 9") << "9"
		                                    << "555" << true << "sms:3:555:9";
	}
	void keys() {
		QFETCH(QString, id);
		QFETCH(QString, conversation);
		QFETCH(bool, sms);
		QTEST(mService->messageKey(id, conversation, sms), "key");
	}

	// Guards every user's stored chat settings: the prefix is the digest of exactly this text, so
	// a change to how it is made would leave them behind under the old one.
	void chatSettingsKeyIsThatOfTheSignIn_data() {
		QTest::addColumn<QJsonObject>("session");
		QTest::addColumn<QString>("identity");
		QTest::addColumn<QString>("user");
		QTest::addColumn<QByteArray>("text");
		QTest::addColumn<QString>("digest");
		const QJsonObject crm{{"api_base_url", "https://app.tovik7.example/app/api/v2"}, {"user_id", 42}};
		const QJsonObject services{{"sms_chat_api", "https://chat.tovik7.example/api"}};
		const QJsonObject session{
		    {"crm", crm}, {"services", services}, {"tokens", QJsonObject{{"access_token", "a"}}}, {"user", "Ada"}};
		QTest::newRow("a sign-in")
		    << session << "sip:ada@sip.tovik7.example"
		    << "u-42"
		    << QByteArray("{\"crm\":{\"api_base_url\":\"https://app.tovik7.example/app/api/v2\",\"user_id\":42},"
		                  "\"identity\":\"sip:ada@sip.tovik7.example\","
		                  "\"services\":{\"sms_chat_api\":\"https://chat.tovik7.example/api\"},\"user\":\"u-42\"}")
		    << "806006e2fe4b3958a643b5a1bebd37b948bff2e1f72835047f9dfe17d1709c77";
		QTest::newRow("another line")
		    << session << "sip:ada.desk@sip.tovik7.example"
		    << "u-42"
		    << QByteArray("{\"crm\":{\"api_base_url\":\"https://app.tovik7.example/app/api/v2\",\"user_id\":42},"
		                  "\"identity\":\"sip:ada.desk@sip.tovik7.example\","
		                  "\"services\":{\"sms_chat_api\":\"https://chat.tovik7.example/api\"},\"user\":\"u-42\"}")
		    << "90dd255d629259b26d90b5e656749f8fd2c5dc2f45d7f1265aa802c5eb174a78";
		QJsonObject withoutServices = session;
		withoutServices.remove("services");
		QTest::newRow("no services")
		    << withoutServices << "sip:ada@sip.tovik7.example"
		    << "u-42"
		    << QByteArray("{\"crm\":{\"api_base_url\":\"https://app.tovik7.example/app/api/v2\",\"user_id\":42},"
		                  "\"identity\":\"sip:ada@sip.tovik7.example\",\"user\":\"u-42\"}")
		    << "c859fae82689f243f320e461901b3995cd7e6921f77cc535241b2d8b6709a6f8";
	}
	void chatSettingsKeyIsThatOfTheSignIn() {
		QFETCH(QJsonObject, session);
		QFETCH(QString, identity);
		QFETCH(QString, user);
		QFETCH(QByteArray, text);
		QFETCH(QString, digest);
		QCOMPARE(QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex()), digest);
		Tovik7ServiceTestAccess::signIn(*mService, session);
		mService->setProperty("lineIdentity", identity);
		mService->setProperty("currentUserId", user);
		QCOMPARE(mService->chatSettingsKey(), "tovik7/chat/" + digest + '/');
	}

	void chatSettingsKey() {
		const auto keyOf = [this](const QString &user) {
			Tovik7Service service;
			Tovik7ServiceTestAccess::signIn(service, mAccount->loginDocument());
			service.setProperty("lineIdentity", "sip:ada@sip.tovik7.example");
			service.setProperty("currentUserId", user);
			return service.chatSettingsKey();
		};
		const QString key = keyOf("42");
		QVERIFY(QRegularExpression("^tovik7/chat/[0-9a-f]{64}/$").match(key).hasMatch());
		QCOMPARE(keyOf("42"), key);
		QVERIFY(keyOf("43") != key);
		// The key is kept between calls: it still follows the user of the same service.
		Tovik7Service service;
		Tovik7ServiceTestAccess::signIn(service, mAccount->loginDocument());
		service.setProperty("lineIdentity", "sip:ada@sip.tovik7.example");
		service.setProperty("currentUserId", "42");
		QCOMPARE(service.chatSettingsKey(), key);
		service.setProperty("currentUserId", "43");
		QCOMPARE(service.chatSettingsKey(), keyOf("43"));
		// ... and the session's CRM and services, changed in place; given back equal (not the
		// same objects), the key is the first one again.
		QJsonObject &session = Tovik7ServiceTestAccess::session(service);
		const QJsonValue crm = session.value("crm"), services = session.value("services");
		QJsonObject otherCrm = crm.toObject();
		otherCrm.insert("user_id", "someone-else");
		session.insert("crm", otherCrm);
		const QString otherCrmKey = service.chatSettingsKey();
		QVERIFY(otherCrmKey != keyOf("43"));
		session.insert("services", QJsonObject{{"chat", false}});
		QVERIFY(service.chatSettingsKey() != otherCrmKey);
		const auto copy = [](const QJsonValue &value) {
			return QJsonDocument::fromJson(QJsonDocument(QJsonArray{value}).toJson()).array().at(0);
		};
		session.insert("crm", copy(crm));
		session.insert("services", copy(services));
		QCOMPARE(service.chatSettingsKey(), keyOf("43"));
	}
};

ORVELLE_TEST(Tovik7ServiceChannelTest)
#include "Tovik7ServiceChannelTest.moc"
