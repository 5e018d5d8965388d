#include "SanitizerSlowdown.h"
#include "SendFixture.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

#include "service/Tovik7Chat.h"

#include <QJsonDocument>
#include <QtTest>

using namespace orvelle::test;

namespace {
constexpr int Parties = 300;
const QString Open = "15550100100";
const QString Heart = QString::fromUtf8("❤️");

QString party(int index) {
	return QStringLiteral("1555020%1").arg(index, 4, 10, QLatin1Char('0'));
}
QString time(int second) {
	return QDateTime::fromSecsSinceEpoch(1714550400 + second, Qt::UTC).toString(Qt::ISODateWithMs);
}
QJsonObject notice(const QString &method, const QJsonValue &payload) {
	return {{"jsonrpc", "2.0"}, {"method", method}, {"params", QJsonArray{payload}}};
}
QJsonObject sms(const QString &id, const QString &phone, int second, const QString &text = "hello") {
	return {{"id", id}, {"phone", phone}, {"dir", "i"}, {"msg", text}, {"time", time(second)}, {"unread", true}};
}
QStringList ids(const QVariantList &messages) {
	QStringList values;
	for (const QVariant &message : messages)
		values << message.toMap().value("id").toString();
	return values;
}
QVariantMap byId(const QVariantList &messages, const QString &id) {
	for (const QVariant &message : messages)
		if (message.toMap().value("id").toString() == id) return message.toMap();
	return {};
}
} // namespace

// SMS and reaction events of many conversations while one is open, against the fake chat server:
// what one event costs and what the service keeps must not grow with the events that came before.
class Tovik7ServiceEventBurstTest : public QObject, SendFixture {
	Q_OBJECT

	// What the server keeps of each party's messages: its history answers and read marks.
	QHash<QString, QJsonArray> mHistory;
	void serve() {
		mChat->on("getSmsMessagesV2", [this](const QJsonObject &request) {
			const QString phone = request.value("params").toArray().at(0).toString();
			return std::optional<QJsonObject>(QJsonObject{{"result", QJsonObject{{"list", mHistory.value(phone)}}}});
		});
		mChat->on("markSmsMessagesReadV2", [this](const QJsonObject &request) {
			const QJsonArray params = request.value("params").toArray();
			for (const QJsonValue &id : params.at(1).toArray())
				store(QJsonObject{{"id", id}, {"unread", false}});
			const QJsonObject result{{"channel", "sms"}, {"target", params.at(0)}, {"readIds", params.at(1)}};
			return std::optional<QJsonObject>(QJsonObject{{"result", result}});
		});
	}
	// The server's message of the record's id takes its keys (a reaction update's are its
	// "messageId"'s), or the record is a new message of its "phone".
	void store(QJsonObject record) {
		const bool update = record.contains("messageId");
		if (update) record.insert("id", record.take("messageId"));
		record.remove("channel");
		const QString id = record.value("id").toString();
		for (QJsonArray &messages : mHistory) {
			for (qsizetype i = 0; i < messages.size(); ++i) {
				QJsonObject message = messages.at(i).toObject();
				if (message.value("id").toString() != id) continue;
				for (auto it = record.constBegin(); it != record.constEnd(); ++it)
					message.insert(it.key(), it.value());
				messages.replace(i, message);
				return;
			}
		}
		if (!update && record.contains("phone")) mHistory[record.value("phone").toString()].append(record);
	}
	// An event the server stored before it pushed it, handled as the socket hands it over.
	void frame(const QString &method, const QJsonObject &payload) {
		store(payload);
		Tovik7ServiceTestAccess::frame(*mService, notice(method, payload));
	}
	void push(const QString &method, const QJsonObject &payload) {
		store(payload);
		mChat->push(method, {payload});
	}
	QVariantList shown() const {
		return read("messages").toList();
	}
	const Tovik7SmsState &kept() const {
		return Tovik7ServiceTestAccess::smsState(*mService);
	}
	// The directory lists the 300 parties and the open one.
	void listParties() {
		QJsonArray parties{QJsonObject{{"phone", Open}, {"latest", time(0)}}};
		for (int i = 0; i < Parties; ++i)
			parties << QJsonObject{{"phone", party(i)}, {"latest", time(0)}};
		mChat->onResult("getUserSmsPartiesV2", parties);
		mService->refresh();
		QTRY_COMPARE_WITH_TIMEOUT(read("smsParties").toList().size(), Parties + 1, waitLimit(5000));
	}
	// The open party on screen with its history: h1 inbound and unread with a reaction, h2 sent.
	void openParty() {
		QJsonObject h1 = sms("h1", Open, 1, "first");
		h1["reactions"] = QJsonObject{{Heart, QJsonArray{3}}};
		h1["reactionVersion"] = 1;
		store(h1);
		store({{"id", "h2"}, {"phone", Open}, {"dir", "o"}, {"msg", "second"}, {"time", time(2)}, {"status", 1}});
		mService->setConversationVisible(true);
		mService->openSms(Open);
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(ids(shown()), QStringList({"h1", "h2"}), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
	}

private slots:
	void init() {
		startSend();
		mHistory.clear();
		serve();
		Tovik7ServiceTestAccess::setApplicationActive(*mService, true);
		Tovik7ServiceTestAccess::recordNotifications(*mService, mShown);
	}
	void cleanup() {
		stopSend();
		mShown.clear();
	}

	// Regression: every SMS event of any party merged all the records kept since sign-in into the
	// open conversation, sorted it and told the window, so that each event cost more than the last.
	void otherPartiesLeaveTheOpenConversationAlone() {
		openParty();
		const QVariant *stored = Tovik7ServiceTestAccess::storedMessages(*mService).constData();
		QSignalSpy changed(mService.get(), &Tovik7Service::changed);
		for (int i = 0; i < 1200; ++i) {
			frame("newSmsMessage", sms(QStringLiteral("n%1").arg(i), party(i % Parties), 100 + i));
			frame("updateSmsMessage", QJsonObject{{"id", QStringLiteral("n%1").arg(i)}, {"status", 2}});
		}
		QCOMPARE(changed.size(), 0);
		QCOMPARE(Tovik7ServiceTestAccess::storedMessages(*mService).constData(), stored);
		QCOMPARE(ids(shown()), QStringList({"h1", "h2"}));

		// The open party's events show at once; the window hears of them once, as the turn ends.
		frame("newSmsMessage", sms("o1", Open, 5000));
		frame("updateSmsMessage", QJsonObject{{"id", "o1"}, {"status", 2}});
		QCOMPARE(ids(shown()), QStringList({"h1", "h2", "o1"}));
		QCOMPARE(byId(shown(), "o1").value("status"), 2);
		QCOMPARE(changed.size(), 0);
		QCoreApplication::sendPostedEvents(mService.get(), QEvent::MetaCall);
		QCOMPARE(changed.size(), 1);
	}

	// Regression: a message of the open party that came while its history's hidden messages were
	// being asked for vanished when the answer came, until the next reload.
	void aMessageDuringTheHiddenCheckStays() {
		store(sms("h1", Open, 1, "first"));
		mServer->hold("POST", QString(FakeChatServer::RestPath) + "visibility/sms");
		mService->setConversationVisible(true);
		mService->openSms(Open);
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		frame("newSmsMessage", sms("o1", Open, 10, "meanwhile"));
		QCOMPARE(ids(shown()), QStringList({"o1"}));
		mServer->release();
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QCOMPARE(ids(shown()), QStringList({"h1", "o1"}));
	}

	// The same through the channel: the open party's message comes right after a burst of others.
	void theOpenPartyShowsAfterABurst() {
		openParty();
		QSignalSpy changed(mService.get(), &Tovik7Service::changed);
		for (int i = 0; i < 3000; ++i)
			push("newSmsMessage", sms(QStringLiteral("n%1").arg(i), party(i % Parties), 100 + i));
		push("newSmsMessage", sms("o1", Open, 5000));
		QTRY_COMPARE_WITH_TIMEOUT(ids(shown()).value(2), "o1", waitLimit(5000));
		// Not a change per event: those of the turns with the open party's message, and reloads.
		QVERIFY2(changed.size() < 300, qPrintable(QString::number(changed.size())));
		QVERIFY(kept().size() <= Parties + 1);
	}

	// Regression: the records stayed whole, one per message, to the sign-out (200 texts of half a
	// million characters kept 200 MB).
	void keptRecordsStayBounded() {
		listParties();
		openParty();
		for (int i = 0; i < 3000; ++i)
			frame("newSmsMessage", sms(QStringLiteral("n%1").arg(i), party(i % Parties), 100 + i));
		// Every other party keeps its newest message; the open one all of its own.
		QCOMPARE(kept().size(), qsizetype(Parties));
		for (int i = 0; i < 3; ++i)
			frame("newSmsMessage", sms(QStringLiteral("o%1").arg(i), Open, 5000 + i));
		QCOMPARE(kept().size(), qsizetype(Parties + 3));
		QCOMPARE(kept().record("n2999").value("phone"), party(2999 % Parties));
		QVERIFY(kept().record("n0").isEmpty());

		// Leaving the party leaves it its newest message too.
		mService->openSms(party(0));
		frame("newSmsMessage", sms("x1", party(1), 9000));
		QCOMPARE(kept().size(), qsizetype(Parties + 1));
		QVERIFY(!kept().record("o2").isEmpty());

		// A party the directory does not list keeps nothing once the directory is read again.
		frame("newSmsMessage", sms("u1", "15559999999", 9001));
		QVERIFY(!kept().record("u1").isEmpty());
		mService->refresh();
		QTRY_VERIFY_WITH_TIMEOUT(kept().record("u1").isEmpty(), waitLimit(5000));
		QCOMPARE(kept().size(), qsizetype(Parties + 1));
	}

	void textsAreKeptToTheLimit_data() {
		QTest::addColumn<QString>("phone");
		QTest::addColumn<QString>("text");
		QTest::newRow("another party") << party(7) << QString(524288, u'x');
		QTest::newRow("the open party") << Open << QString(524288, u'x');
		QTest::newRow("two bytes a character") << Open << QString(300000, QChar(0xe9));
		// Four bytes and two code units a character: never cut between the two.
		QTest::newRow("emoji") << Open << QString::fromUtf8("a😀").repeated(4000);
	}
	void textsAreKeptToTheLimit() {
		QFETCH(QString, phone);
		QFETCH(QString, text);
		listParties();
		openParty();
		frame("newSmsMessage", sms("big", phone, 3000, text));
		const QString keptText = kept().record("big").value("msg").toString();
		QVERIFY(keptText.toUtf8().size() <= Tovik7Chat::TextLimit);
		QVERIFY(text.startsWith(keptText));
		// As much as fits, and never half of a character.
		const qsizetype next = text.at(keptText.size()).isHighSurrogate() ? 2 : 1;
		QVERIFY((keptText + text.mid(keptText.size(), next)).toUtf8().size() > Tovik7Chat::TextLimit);
		if (phone != Open) return;
		// The open conversation shows the message; its reload shows the server's whole text, not the cut.
		QCOMPARE(ids(shown()).last(), "big");
		mService->loadMessages();
		QTRY_COMPARE_WITH_TIMEOUT(byId(shown(), "big").value("msg").toString().size(), text.size(), waitLimit(5000));
	}

	// What the open conversation shows stays through a burst of others and a reload: its messages,
	// their reactions and statuses, the read marks the server confirmed, and an SMS of this client
	// that the server has not listed yet.
	// Regression: while the directory failed, every party the server sent an SMS of kept its
	// newest record, a hundred thousand parties a hundred thousand records. The parties written
	// last keep theirs; the open conversation and an SMS still on its way lose nothing.
	void partiesStayBoundedWhenTheDirectoryFails() {
		mChat->onError("getUserSmsPartiesV2");
		openParty();
		mChat->silence("sendSmsMessage");
		mService->openSms(party(5));
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		mService->sendMessage("on its way", Sender, {}, {});
		QTRY_COMPARE_WITH_TIMEOUT(ids(shown()).size(), 1, waitLimit(5000));
		const QString sent = ids(shown()).first();
		mService->openSms(Open);
		QTRY_COMPARE_WITH_TIMEOUT(ids(shown()), QStringList({"h1", "h2"}), waitLimit(5000));
		const int others = int(Tovik7SmsState::PartiesKept) + 2000;
		for (int i = 0; i < others; ++i)
			Tovik7ServiceTestAccess::frame(
			    *mService,
			    notice("newSmsMessage", sms(QStringLiteral("p%1").arg(i),
			                                QStringLiteral("1556%1").arg(i, 7, 10, QLatin1Char('0')), 10 + i)));
		QVERIFY2(kept().size() <= Tovik7SmsState::PartiesKept + 3, qPrintable(QString::number(kept().size())));
		QCOMPARE(kept().record(QStringLiteral("p%1").arg(others - 1)).value("msg"), "hello");
		QVERIFY(kept().record("p0").isEmpty());
		QCOMPARE(kept().record(sent).value("pending"), true);
		QCOMPARE(ids(shown()), QStringList({"h1", "h2"}));
		frame("newSmsMessage", sms("n1", Open, 50000));
		QCOMPARE(ids(shown()), QStringList({"h1", "h2", "n1"}));
	}

	void nothingShownIsLost() {
		listParties();
		openParty();
		frame("newSmsMessage", sms("n1", Open, 10));
		mService->markDisplayed({"h1", "n1"});
		QTRY_COMPARE_WITH_TIMEOUT(byId(shown(), "n1").value("unread"), false, waitLimit(5000));
		QCOMPARE(byId(shown(), "h1").value("unread"), false);
		// A later status of n1 does not bring its "unread" back.
		frame("updateSmsMessage", QJsonObject{{"id", "n1"}, {"status", 2}});
		QCOMPARE(byId(shown(), "n1").value("unread"), false);
		QCOMPARE(byId(shown(), "n1").value("status"), 2);
		push("updateSmsReaction", QJsonObject{{"messageId", "h1"},
		                                      {"channel", "sms"},
		                                      {"phone", Open},
		                                      {"reactions", QJsonObject{{Heart, QJsonArray{3, 7}}}},
		                                      {"reactionVersion", 2}});
		QTRY_COMPARE_WITH_TIMEOUT(byId(shown(), "h1").value("reactionVersion"), 2, waitLimit(5000));

		// An SMS to another party that the server has not confirmed yet, then that party left. It
		// stays on its way however long the burst below takes: on a slow run its answer's time
		// limit ended it first, and the wait for the reload, which counts it, never ended.
		Tovik7ServiceTestAccess::setRpcTimeout(*mService, 24 * 3600 * 1000);
		mChat->silence("sendSmsMessage");
		mService->openSms(party(5));
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		mService->sendMessage("on its way", Sender, {}, {});
		QTRY_COMPARE_WITH_TIMEOUT(ids(shown()).size(), 1, waitLimit(5000));
		const QString sent = ids(shown()).first();
		mService->openSms(Open);
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));

		for (int i = 0; i < 2000; ++i) {
			const QString id = QStringLiteral("b%1").arg(i);
			frame("newSmsMessage", sms(id, party(i % Parties), 100 + i));
			frame("updateSmsReaction", QJsonObject{{"messageId", id},
			                                       {"channel", "sms"},
			                                       {"phone", party(i % Parties)},
			                                       {"reactions", QJsonObject{{Heart, QJsonArray{3}}}},
			                                       {"reactionVersion", 1}});
		}
		// The reload after the burst shows what the server has (the SMS still on its way aside).
		const int histories = calls("getSmsMessagesV2");
		mService->refresh();
		// Four thousand frames come through the channel first: under a sanitizer on a loaded machine
		// that alone passed Qt Test's five seconds.
		constexpr int BurstTimeout = 30000;
		QTRY_VERIFY_WITH_TIMEOUT(calls("getSmsMessagesV2") > histories, waitLimit(BurstTimeout));
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool() &&
		                             !Tovik7ServiceTestAccess::reloadTimer(*mService).isActive() &&
		                             Tovik7ServiceTestAccess::pending(*mService) == 1 &&
		                             Tovik7ServiceTestAccess::replies(*mService).isEmpty(),
		                         waitLimit(BurstTimeout));
		QCOMPARE(ids(shown()), QStringList({"h1", "h2", "n1"}));
		QCOMPARE(byId(shown(), "h1").value("reactionVersion"), 2);
		QCOMPARE(byId(shown(), "h1").value("reactions").toMap().value(Heart).toList().size(), 2);
		QCOMPARE(byId(shown(), "h1").value("unread"), false);
		QCOMPARE(byId(shown(), "n1").value("unread"), false);
		QCOMPARE(byId(shown(), "n1").value("status"), 2);
		QCOMPARE(byId(shown(), "h2").value("status"), 1);

		// The other party, opened again, still shows the SMS on its way among the burst's.
		mService->openSms(party(5));
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(ids(shown()).contains(sent), waitLimit(5000));
		QCOMPARE(byId(shown(), sent).value("msg"), "on its way");
		QCOMPARE(byId(shown(), sent).value("pending"), true);
		QCOMPARE(ids(shown()).size(), 2000 / Parties + 1 + 1);
	}

	// Regression: each event of the open party looked through its whole conversation for the
	// message's id, so that the six-thousandth cost fifteen times the first. An event reads a
	// few messages of the list, however long it is; one that comes late still takes its place.
	// Counted for each hundred events from the first: a whole merge fails within the first ones.
	void anOpenPartyEventReadsAFewMessages() {
		openParty();
		const auto event = [this](int i) {
			const QString id = QStringLiteral("o%1").arg(i);
			// Every tenth one is older than those before it.
			frame("newSmsMessage", sms(id, Open, i % 10 == 9 ? 10 + i / 2 : 100 + i));
			frame("updateSmsMessage", QJsonObject{{"id", id}, {"phone", Open}, {"status", 2}});
		};
		for (int from = 0; from < 3000; from += 100) {
			const qsizetype before = kept().looked();
			for (int i = from; i < from + 100; ++i)
				event(i);
			const double perEvent = double(kept().looked() - before) / 200;
			QVERIFY2(perEvent < 40,
			         qPrintable(QStringLiteral("%1 messages read per event from event %2").arg(perEvent).arg(from)));
		}
		const QVariantList messages = shown();
		QCOMPARE(messages.size(), 3002);
		for (qsizetype i = 1; i < messages.size(); ++i)
			QVERIFY(messages.at(i - 1).toMap().value("time").toString() <=
			        messages.at(i).toMap().value("time").toString());
		QCOMPARE(byId(messages, "o2999").value("status"), 2);
		QCOMPARE(byId(messages, "o1999").value("status"), 2);
	}

	// Regression: a status without its phone, for a message the open conversation has from its
	// history, was kept for no party and never showed; a reload and the directory's did not
	// bring it either.
	void aStatusWithoutItsPhoneShows() {
		listParties();
		openParty();
		frame("updateSmsMessage", QJsonObject{{"id", "h2"}, {"status", 2}});
		QCOMPARE(byId(shown(), "h2").value("status"), 2);
		frame("newSmsMessage", sms("o1", Open, 10));
		frame("updateSmsMessage", QJsonObject{{"id", "o1"}, {"status", 3}});
		QCOMPARE(byId(shown(), "o1").value("status"), 3);
		// The server's history still says sent: a status does not go back down.
		mHistory[Open] = QJsonArray{
		    mHistory[Open].at(0),
		    QJsonObject{
		        {"id", "h2"}, {"phone", Open}, {"dir", "o"}, {"msg", "second"}, {"time", time(2)}, {"status", 1}}};
		const int histories = calls("getSmsMessagesV2");
		mService->refresh();
		QTRY_VERIFY_WITH_TIMEOUT(calls("getSmsMessagesV2") > histories, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool() &&
		                             !Tovik7ServiceTestAccess::reloadTimer(*mService).isActive() &&
		                             Tovik7ServiceTestAccess::pending(*mService) == 0,
		                         waitLimit(5000));
		QCOMPARE(ids(shown()), QStringList({"h1", "h2", "o1"}));
		QCOMPARE(byId(shown(), "h2").value("status"), 2);
		QCOMPARE(byId(shown(), "o1").value("status"), 3);
	}

	// Regression: a reload showed the newest page of the history and the records kept, so that the
	// messages only an earlier page had brought were gone once newer ones filled the page.
	void aReloadKeepsWhatWasShown() {
		openParty();
		frame("newSmsMessage", sms("o1", Open, 10));
		QJsonArray page;
		for (int i = 0; i < 50; ++i)
			page << sms(QStringLiteral("p%1").arg(i), Open, 100 + i);
		mHistory[Open] = page;
		mService->loadMessages();
		QTRY_COMPARE_WITH_TIMEOUT(ids(shown()).size(), 53, waitLimit(5000));
		QCOMPARE(ids(shown()).mid(0, 4), QStringList({"h1", "h2", "o1", "p0"}));
		QCOMPARE(byId(shown(), "h1").value("msg"), "first");
		QCOMPARE(byId(shown(), "h1").value("reactions").toMap().value(Heart).toList().size(), 1);
	}

	// Regression: a reaction event kept a record for any room, known or not, to the sign-out
	// (5,000 events left 5,000 records), and told the window each time.
	void reactionsOfUnknownRoomsAreNotKept() {
		mChat->onResult("getAllRooms", QJsonArray{QJsonObject{{"id", 5}}, QJsonObject{{"id", 6}}});
		mService->refresh();
		QTRY_COMPARE_WITH_TIMEOUT(read("rooms").toList().size(), 2, waitLimit(5000));
		mChat->onResult("getChatMessagesV2",
		                QJsonObject{{"list", QJsonArray{QJsonObject{{"id", "m1"}, {"from", "3"}, {"msg", "hi"}}}}});
		mService->setConversationVisible(true);
		mService->openRoom("5", "Five");
		QTRY_COMPARE_WITH_TIMEOUT(ids(shown()), QStringList{"m1"}, waitLimit(5000));
		const auto &cache = Tovik7ServiceTestAccess::reactionCache(*mService);
		const auto reaction = [](const QString &id, const QString &key, const QJsonValue &conversation) {
			return QJsonObject{{"messageId", id},
			                   {"channel", key == "room" ? "team" : "sms"},
			                   {key, conversation},
			                   {"reactions", QJsonObject{{Heart, QJsonArray{3}}}},
			                   {"reactionVersion", 1}};
		};
		QSignalSpy changed(mService.get(), &Tovik7Service::changed);
		for (int i = 0; i < 2500; ++i) {
			frame("updateChatReaction", reaction(QStringLiteral("r%1").arg(i), "room", 1000 + i));
			frame("updateSmsReaction", reaction(QStringLiteral("s%1").arg(i), "phone", party(i)));
		}
		QCOMPARE(cache.size(), 0);
		// A room the directory lists keeps its record; the open one shows it.
		frame("updateChatReaction", reaction("x1", "room", 6));
		frame("updateChatReaction", reaction("m1", "room", 5));
		QCOMPARE(cache.size(), 2);
		QCOMPARE(byId(shown(), "m1").value("reactionVersion"), 1);
		QCOMPARE(changed.size(), 0);
		QCoreApplication::sendPostedEvents(mService.get(), QEvent::MetaCall);
		QCOMPARE(changed.size(), 1);
		// Once the directory no longer lists room 6, its record goes; the open room's stays.
		mChat->onResult("getAllRooms", QJsonArray{QJsonObject{{"id", 5}}});
		mService->refresh();
		QTRY_COMPARE_WITH_TIMEOUT(cache.size(), 1, waitLimit(5000));
		QVERIFY(cache.contains(mService->messageKey("m1", "5", false)));
	}

	// Regression: a reaction in the open conversation looked through the whole list for its
	// message (1 ms at 1,000 messages, 14 ms at 10,000). Reactions at 20,000 messages cost what
	// they cost at 200: the last batch against the first (the best of two each).
	void aReactionCostsTheSameAtAnyLength() {
		listParties();
		openParty();
		// Straight to the service: the fake's own store would read its whole list each time.
		const auto event = [this](const QString &method, const QJsonObject &payload) {
			Tovik7ServiceTestAccess::frame(*mService, notice(method, payload));
		};
		int version = 0;
		const auto reactions = [&] {
			QElapsedTimer timer;
			timer.start();
			++version;
			for (int i = 0; i < 200; ++i)
				event("updateSmsReaction", QJsonObject{{"messageId", QStringLiteral("o%1").arg(i)},
				                                       {"channel", "sms"},
				                                       {"phone", Open},
				                                       {"reactions", QJsonObject{{Heart, QJsonArray{3}}}},
				                                       {"reactionVersion", version}});
			return timer.nsecsElapsed();
		};
		const auto grow = [&](int from, int to) {
			for (int i = from; i < to; ++i)
				event("newSmsMessage", sms(QStringLiteral("o%1").arg(i), Open, 100 + i));
		};
		grow(0, 200);
		const qint64 first = qMin(reactions(), reactions());
		grow(200, 20000);
		// The first batch after the list grew indexes it once.
		const qint64 last = qMin(reactions(), reactions());
		QCOMPARE(byId(shown(), "o199").value("reactionVersion"), version);
		// A list read whole at each reaction costs a hundred times more here.
		QVERIFY2(last < 8 * first, qPrintable(QStringLiteral("%1 ms against %2 ms").arg(last / 1e6).arg(first / 1e6)));
	}

	// Regression: the window read the whole open list again at each change (21 times at 10,000
	// messages), and 250 ms after any message event the service read the whole conversation
	// again and replaced it. It hears of the one row a reaction, a status or a new message at the
	// end changed, and nothing follows but the directory's reload; a message placed before
	// others and a reload replace the list.
	void theWindowHearsOfOneRow() {
		listParties();
		openParty();
		QSignalSpy replaced(mService.get(), &Tovik7Service::messagesChanged);
		QSignalSpy updated(mService.get(), &Tovik7Service::messageUpdated);
		QSignalSpy added(mService.get(), &Tovik7Service::messageAdded);
		const auto turn = [this] { QCoreApplication::sendPostedEvents(mService.get(), QEvent::MetaCall); };
		const int histories = calls("getSmsMessagesV2"), parties = calls("getUserSmsPartiesV2");
		frame("newSmsMessage", sms("o1", Open, 10));
		frame("updateSmsReaction", QJsonObject{{"messageId", "h1"},
		                                       {"channel", "sms"},
		                                       {"phone", Open},
		                                       {"reactions", QJsonObject{{Heart, QJsonArray{3, 4}}}},
		                                       {"reactionVersion", 2}});
		frame("updateSmsMessage", QJsonObject{{"id", "h2"}, {"phone", Open}, {"status", 2}});
		turn();
		// What follows, until the list settles: the directory read again, not the conversation.
		QTRY_VERIFY_WITH_TIMEOUT(calls("getUserSmsPartiesV2") > parties && Tovik7ServiceTestAccess::settled(*mService),
		                         waitLimit(5000));
		QCOMPARE(calls("getSmsMessagesV2"), histories);
		QCOMPARE(replaced.size(), 0);
		QCOMPARE(added.size(), 1);
		QCOMPARE(added.first().first().toMap().value("id"), "o1");
		QCOMPARE(updated.size(), 2);
		QCOMPARE(updated.at(0).at(0).toString(), "h1");
		QCOMPARE(updated.at(0).at(1).toMap().value("reactionVersion"), 2);
		QCOMPARE(updated.at(1).at(1).toMap().value("status"), 2);
		// What the rows say is what the list says.
		QCOMPARE(byId(shown(), "h1").value("reactionVersion"), 2);
		QCOMPARE(byId(shown(), "h2").value("status"), 2);

		frame("newSmsMessage", sms("late", Open, 0));
		turn();
		QCOMPARE(replaced.size(), 1);
		QCOMPARE(ids(shown()), QStringList({"late", "h1", "h2", "o1"}));
		mService->loadMessages();
		QTRY_COMPARE_WITH_TIMEOUT(replaced.size(), 2, waitLimit(5000));
		QCOMPARE(added.size(), 1);
	}

	void unknownUpdatesAreKeptNowhere_data() {
		QTest::addColumn<QJsonObject>("update");
		QTest::newRow("an edit, later") << QJsonObject{{"phone", Open}, {"msg", "edited"}, {"time", time(9000)}};
		QTest::newRow("a status") << QJsonObject{{"phone", Open}, {"status", 2}};
		QTest::newRow("a deletion") << QJsonObject{{"phone", Open}, {"deleted", true}};
		QTest::newRow("only reactions") << QJsonObject{
		    {"phone", Open}, {"reactions", QJsonObject{{Heart, QJsonArray{3}}}}, {"reactionVersion", 1}};
		QTest::newRow("an edit without a phone") << QJsonObject{{"msg", "edited"}, {"time", time(9000)}};
		QTest::newRow("another party's status") << QJsonObject{{"phone", party(3)}, {"status", 2}};
	}
	// Regression: an update naming a message nobody sent became a record and a row of the open
	// conversation (4,000 updates, 4,002 rows).
	void unknownUpdatesAreKeptNowhere() {
		QFETCH(QJsonObject, update);
		listParties();
		openParty();
		const qsizetype records = kept().size();
		QSignalSpy replaced(mService.get(), &Tovik7Service::messagesChanged);
		QSignalSpy updated(mService.get(), &Tovik7Service::messageUpdated);
		QSignalSpy added(mService.get(), &Tovik7Service::messageAdded);
		// Straight to the service: the fake's server would take them for new messages.
		for (int i = 0; i < 4000; ++i) {
			update.insert("id", QStringLiteral("x%1").arg(i));
			Tovik7ServiceTestAccess::frame(*mService, notice("updateSmsMessage", update));
		}
		QCoreApplication::sendPostedEvents(mService.get(), QEvent::MetaCall);
		QCOMPARE(ids(shown()), QStringList({"h1", "h2"}));
		QCOMPARE(kept().size(), records);
		QVERIFY(kept().record("x3999").isEmpty());
		QCOMPARE(replaced.size() + updated.size() + added.size(), 0);
		// What the conversation shows still takes its updates.
		update.insert("id", "h2");
		update.insert("phone", Open);
		Tovik7ServiceTestAccess::frame(*mService, notice("updateSmsMessage", update));
		for (auto it = update.constBegin(); it != update.constEnd(); ++it)
			if (it.key() != "reactions") QCOMPARE(byId(shown(), "h2").value(it.key()), it.value().toVariant());
	}

	// Regression: an update of a shown message kept every key it named in the message's record and
	// row, to the sign-out: 3,000 updates naming a key each of 100 characters made a record of
	// 3,000 keys, and each update copied all that came before (20,000 ran past the test's limit).
	void anUpdateKeepsAMessagesKeysAlone() {
		listParties();
		openParty();
		const QString filler(100, u'x');
		const int count = 3000;
		for (int i = 0; i < count; ++i)
			Tovik7ServiceTestAccess::frame(
			    *mService,
			    notice(
			        "updateSmsMessage",
			        QJsonObject{{"id", "h2"}, {"phone", Open}, {QStringLiteral("k%1").arg(i), filler}, {"status", 2}}));
		QCOMPARE(ids(shown()), QStringList({"h1", "h2"}));
		const QVariantMap row = byId(shown(), "h2");
		QCOMPARE(row.value("status"), 2);
		QCOMPARE(row.value("msg"), "second");
		QVERIFY2(!row.contains("k0") && !row.contains(QStringLiteral("k%1").arg(count - 1)),
		         qPrintable(QString::number(row.size())));
		const QVariantMap record = kept().record("h2");
		QVERIFY2(!record.contains(QStringLiteral("k%1").arg(count - 1)), qPrintable(QString::number(record.size())));
	}

	// The open party's history that is being checked for hidden messages knows its messages: an
	// update of one of them shows once the history does.
	void anUpdateDuringTheHiddenCheckShows() {
		store(sms("h1", Open, 1, "first"));
		mServer->hold("POST", QString(FakeChatServer::RestPath) + "visibility/sms");
		mService->setConversationVisible(true);
		mService->openSms(Open);
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		Tovik7ServiceTestAccess::frame(
		    *mService, notice("updateSmsMessage", QJsonObject{{"id", "h1"}, {"phone", Open}, {"status", 2}}));
		mServer->release();
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QCOMPARE(ids(shown()), QStringList({"h1"}));
		QCOMPARE(byId(shown(), "h1").value("status"), 2);
	}

	// Regression: the open party kept a record of every message the events brought, to the
	// sign-out. It keeps the newest; the conversation still shows and updates every message.
	void theOpenPartysRecordsStayBounded() {
		listParties();
		openParty();
		const int count = int(Tovik7SmsState::OpenKept) + 2000;
		for (int i = 0; i < count; ++i)
			Tovik7ServiceTestAccess::frame(*mService,
			                               notice("newSmsMessage", sms(QStringLiteral("o%1").arg(i), Open, 100 + i)));
		QVERIFY2(kept().size() <= Tovik7SmsState::OpenKept, qPrintable(QString::number(kept().size())));
		QVERIFY(kept().record("o0").isEmpty());
		QCOMPARE(shown().size(), count + 2);
		for (const QString &id : {QStringLiteral("o0"), QStringLiteral("o%1").arg(count - 1)})
			Tovik7ServiceTestAccess::frame(*mService,
			                               notice("updateSmsMessage", QJsonObject{{"id", id}, {"status", 2}}));
		QCOMPARE(byId(shown(), "o0").value("status"), 2);
		QCOMPARE(byId(shown(), QStringLiteral("o%1").arg(count - 1)).value("status"), 2);
		// A reload keeps what was shown, the server's page aside.
		mService->loadMessages();
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool() && Tovik7ServiceTestAccess::settled(*mService),
		                         waitLimit(5000));
		QCOMPARE(shown().size(), count + 2);
		QCOMPARE(byId(shown(), "o0").value("status"), 2);
	}

	// Regression: the reaction records of listed rooms were kept one per message to the sign-out
	// (300,000 reactions kept 300,000 records), and a directory reload read them all.
	void reactionRecordsStayBounded() {
		mChat->onResult("getAllRooms", QJsonArray{QJsonObject{{"id", 5}}, QJsonObject{{"id", 6}}});
		mService->refresh();
		QTRY_COMPARE_WITH_TIMEOUT(read("rooms").toList().size(), 2, waitLimit(5000));
		const auto &cache = Tovik7ServiceTestAccess::reactionCache(*mService);
		for (int i = 0; i < 12000; ++i)
			frame("updateChatReaction", QJsonObject{{"messageId", QStringLiteral("r%1").arg(i)},
			                                        {"channel", "team"},
			                                        {"room", 6},
			                                        {"reactions", QJsonObject{{Heart, QJsonArray{3}}}},
			                                        {"reactionVersion", 1}});
		QVERIFY2(cache.size() <= 5000, qPrintable(QString::number(cache.size())));
		// The newest stay.
		QVERIFY(cache.contains(mService->messageKey("r11999", "6", false)));
		QVERIFY(!cache.contains(mService->messageKey("r0", "6", false)));
	}

private:
	QList<QStringList> mShown;
};

ORVELLE_TEST(Tovik7ServiceEventBurstTest)
#include "Tovik7ServiceEventBurstTest.moc"
