// The conversation actions on the demo's team as the service meets them: reactions, hidden
// messages, conversations deleted for the user, marking read across pages, mute, the message
// templates, and what the demo's service refuses rather than answer as done.
#include "DemoTeamFixture.h"
#include "FakeMessageTemplates.h"
#include "FakeObjectStore.h"
#include "TestRegistry.h"
#include "service/OrvelleConversationBatch.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <QWebSocket>
#include <QtTest>

using namespace orvelle::test;

namespace {
const QString Thumbs = QString::fromUtf8("👍");
const QString Heart = QString::fromUtf8("❤️");
// The trailing slash lets the tests append a route directly. refusedRequests() also uses this
// value as a prefix to tell chat routes from template URLs.
const QString ChatApi = QString(FakeTovik7Account::ChatApi) + '/';
} // namespace

// The fixture holds the service under test and the fakes it talks to. init() only starts the
// fixture; each test calls startTeam() itself, after creating any extra fake it needs on mServer.
// Those extra fakes are locals, so they are already destroyed when cleanup() runs.
class FakeDemoTeamActionsTest : public QObject, public DemoTeamFixture {
	Q_OBJECT

	QVariantList badges(const QString &id) const {
		// The message is looked up again on each call, so a polling check sees a badge that
		// arrives later.
		return mService->reactionBadges(mService->messageById(id));
	}
	// The last message of the open conversation that someone else wrote.
	QString lastFromOthers() const {
		// The list is kept in a local so that both reverse iterators belong to the same container.
		// A message counts as someone else's only if its sender is not OwnId and its direction is
		// not "o"; with no such message the result is an empty string.
		const QVariantList messages = mService->messages();
		for (auto it = messages.crbegin(); it != messages.crend(); ++it)
			if (it->toMap().value("from").toString() != OwnId && it->toMap().value("dir").toString() != "o")
				return it->toMap().value("id").toString();
		return {};
	}
	// Searches the fake's own copy of a conversation, not what the client shows. An unknown id
	// gives an empty object, whose "reactionVersion" reads as 0.
	QJsonObject stored(const QJsonArray &messages, const QString &id) const {
		for (const QJsonValue &message : messages)
			if (message.toObject().value("id").toString() == id) return message.toObject();
		return {};
	}
	// Lists, in call order, the second parameter of each recorded call whose first parameter is
	// this conversation. The comparison is between JSON values, so the type matters: the number
	// 104 does not match the string "104".
	QList<int> offsets(const char *method, const QJsonValue &conversation) const {
		QList<int> list;
		for (const QJsonObject &call : mChat->calls(method))
			if (call.value("params").toArray().at(0) == conversation)
				list << call.value("params").toArray().at(1).toInt();
		return list;
	}

private slots:
	// Qt Test runs this before each test function and again before each data row, so no row sees
	// the reactions or mutes of the one before.
	void init() {
		startFixture();
	}
	void cleanup() {
		stopTeam();
	}

	// The user's own reaction on a team and an SMS message, added and taken back: kept by the
	// service, the badge the user's own (once every message said reactions were unavailable).
	void reactions_data() {
		QTest::addColumn<bool>("sms");
		QTest::addColumn<QString>("emoji");
		// The two rows read their result from different stores, room messages and party messages,
		// so both paths of serverSide() are used.
		QTest::newRow("team") << false << Thumbs;
		QTest::newRow("SMS") << true << Heart;
	}
	void reactions() {
		QFETCH(bool, sms);
		QFETCH(QString, emoji);
		startTeam({0, Never, Never});
		if (sms)
			openSms("15550198765");
		else
			openRoom("101", "General");
		const QString id = lastFromOthers();
		QVERIFY(mService->canReact(mService->messageById(id)));
		// Reads the store anew at each call, so the same lambda serves the checks after adding and
		// after removing. The fake numbers its rooms (101) where the client uses strings ("101").
		const auto serverSide = [this, sms, &id] {
			return stored(sms ? mTeam->partyMessages("15550198765") : mTeam->roomMessages(101), id);
		};

		mService->setReaction(id, emoji);
		waitIdle();
		QCOMPARE(read("error").toString(), QString());
		QVERIFY(!mService->reactionPending(id));
		// The badge is polled because it may reach the message list after the service has gone
		// idle.
		QTRY_COMPARE_WITH_TIMEOUT(badges(id).size(), 1, waitLimit(5000));
		const QVariantMap badge = badges(id).first().toMap();
		QCOMPARE(badge.value("emoji").toString(), emoji);
		QCOMPARE(badge.value("mine").toBool(), true);
		// The stored reactions map each emoji to an array of user ids. The user's own id, 100, has
		// to be the only entry.
		QCOMPARE(serverSide().value("reactions").toObject().value(emoji).toArray(), (QJsonArray{100}));
		QCOMPARE(serverSide().value("reactionVersion").toInt(), 1);

		// The same call with the same emoji takes the reaction back; there is no separate removal
		// call.
		mService->setReaction(id, emoji);
		waitIdle();
		QCOMPARE(read("error").toString(), QString());
		QTRY_VERIFY_WITH_TIMEOUT(badges(id).isEmpty(), waitLimit(5000));
		QVERIFY(serverSide().value("reactions").toObject().isEmpty());
		// The version counts changes rather than reactions: 0 at the start, 1 after adding, 2
		// after removing.
		QCOMPARE(serverSide().value("reactionVersion").toInt(), 2);
	}

	// What the reaction route refuses, as the service does; a change sent again with its request
	// id is applied once and answered alike.
	void reactionRefusals_data() {
		QTest::addColumn<QByteArray>("method");
		QTest::addColumn<QString>("path");
		QTest::addColumn<QJsonObject>("body");
		// True sends the chat token, false sends the word "stale" in its place.
		QTest::addColumn<bool>("token");
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("code");
		// A body the route accepts for a message still at version 0. The variants below each
		// change one field, so a refusal can only come from that field.
		const QJsonObject good{{"emoji", Thumbs},
		                       {"remove", false},
		                       {"requestId", "7e0d4a8c-2b1f-4f7a-9a55-0d6f1c2b3a4e"},
		                       {"version", 0},
		                       {"scope", "conversation"}};
		// The message is at version 0, so a change based on version 3 does not match and gets 409.
		QJsonObject stale = good;
		stale.insert("version", 3);
		// The path names the team channel, and there the scope has to be "conversation".
		QJsonObject smsScope = good;
		smsScope.insert("scope", "workspace");
		QJsonObject noRequest = good;
		noRequest.remove("requestId");
		QTest::newRow("older version") << QByteArray("POST") << "reactions/team/m101-27" << stale << true << 409
		                               << "reaction_changed";
		QTest::newRow("scope of SMS") << QByteArray("POST") << "reactions/team/m101-27" << smsScope << true << 400
		                              << "invalid_request";
		QTest::newRow("no request id") << QByteArray("POST") << "reactions/team/m101-27" << noRequest << true << 400
		                               << "invalid_request";
		// The body is the valid one, so the 404 comes from the message id alone.
		QTest::newRow("unknown message") << QByteArray("POST") << "reactions/team/nothing" << good << true << 404
		                                 << "message_not_found";
		QTest::newRow("another method") << QByteArray("PUT") << "reactions/team/m101-27" << good << true << 405
		                                << "method_not_allowed";
		// An unknown channel is a bad operation (400), not a missing message (404), although the
		// message id exists in the team channel.
		QTest::newRow("another channel") << QByteArray("GET") << "reactions/mail/m101-27" << QJsonObject() << true
		                                 << 400 << "unknown_operation";
		QTest::newRow("no token") << QByteArray("GET") << "reactions/team/m101-27" << QJsonObject() << false << 401
		                          << "unauthorized";
	}
	void reactionRefusals() {
		QFETCH(QByteArray, method);
		QFETCH(QString, path);
		QFETCH(QJsonObject, body);
		QFETCH(bool, token);
		QFETCH(int, status);
		QFETCH(QString, code);
		startTeam({0, Never, Never});
		const Answer answer = request(method, ChatApi + path, token ? mChat->token : "stale", body);
		QCOMPARE(answer.status, status);
		QCOMPARE(errorCode(answer), code);
		// Whatever the reason for the refusal, the message must still be at its first version, so
		// nothing was applied before the request was turned down.
		QCOMPARE(stored(mTeam->roomMessages(101), "m101-27").value("reactionVersion").toInt(), 0);
	}
	void reactionSentTwice() {
		startTeam({0, Never, Never});
		const QJsonObject body{{"emoji", Thumbs},
		                       {"remove", false},
		                       {"requestId", "7e0d4a8c-2b1f-4f7a-9a55-0d6f1c2b3a4e"},
		                       {"version", 0},
		                       {"scope", "conversation"}};
		const Answer first = request("POST", ChatApi + "reactions/team/m101-27", mChat->token, body);
		// The repeat still says version 0 while the message is now at 1. It gets 200 only because
		// its request id is recognised; judged by version it would be refused as in
		// reactionRefusals().
		const Answer again = request("POST", ChatApi + "reactions/team/m101-27", mChat->token, body);
		QCOMPARE(first.status, 200);
		QCOMPARE(again.status, 200);
		QCOMPARE(again.body, first.body);
		QCOMPARE(first.body.value("data").toObject().value("state").toString(), "succeeded");
		// Version 1 after two accepted requests shows that the second one changed nothing.
		QCOMPARE(stored(mTeam->roomMessages(101), "m101-27").value("reactionVersion").toInt(), 1);
		// The same request id with another change is refused.
		QJsonObject other = body;
		other.insert("emoji", Heart);
		QCOMPARE(request("POST", ChatApi + "reactions/team/m101-27", mChat->token, other).status, 409);
	}

	// A message hidden for the user stays out of the history; the conversation deleted for the
	// user leaves the list with its history, and a new message brings it back with what came since.
	void hidingAndDeleting() {
		// Unlike the other tests here, this one passes 0 as the second timing too, and it is the
		// one that waits for a teammate's reply to a sent message.
		startTeam({0, 0, Never});
		openRoom("102", "Sales team");
		const QString hidden = field(mService->messages(), "id").first();
		// The spy has to exist before the action, or a signal sent early would be missed.
		QSignalSpy messagesHidden(mService.get(), &Tovik7Service::messagesHidden);
		mService->hideMessages({hidden});
		QTRY_COMPARE_WITH_TIMEOUT(messagesHidden.size(), 1, waitLimit(5000));
		waitIdle();
		// Waiting for a ready history matters: a list still empty while loading would pass the
		// next check without proving anything.
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QVERIFY(!field(mService->messages(), "id").contains(hidden));
		QCOMPARE(read("error").toString(), QString());

		QSignalSpy deleted(mService.get(), &Tovik7Service::conversationDeleted);
		mService->deleteConversation();
		QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 1, waitLimit(5000));
		QVERIFY(!mService->conversationDeletePending());
		QTRY_VERIFY_WITH_TIMEOUT(!field(read("rooms").toList(), "id").contains("102"), waitLimit(5000));
		waitIdle();

		openRoom("102", "Sales team");
		// Opening the deleted conversation again must not bring back its old messages.
		QVERIFY(mService->messages().isEmpty());
		mService->sendMessage("Back to business", {}, {}, {});
		// Exactly two messages: the one just sent and the reply to it. The extra parentheses keep
		// the preprocessor from splitting the macro's arguments at the comma inside the braces.
		QTRY_COMPARE_WITH_TIMEOUT(field(mService->messages(), "msg"),
		                          (QStringList{"Back to business", "Got it, thanks!"}), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(field(read("rooms").toList(), "id").contains("102"), waitLimit(5000));
	}

	// Marking read goes through every page of a long history and confirms each chunk; the unread
	// counts follow (a history served whole at each offset never ended).
	void readAcrossPages() {
		startTeam({0, Never, Never});
		// Without unread messages at the start, the zero checked at the end would mean nothing.
		QVERIFY(read("teamUnread").toInt() > 0);
		// The batch is exposed as a plain QObject pointer in a property, so the cast gives null if
		// the property is missing or of another type.
		auto *batch = qobject_cast<OrvelleConversationBatch *>(read("conversationBatch").value<QObject *>());
		QVERIFY(batch);
		QSignalSpy finished(batch, &OrvelleConversationBatch::finished);
		mService->conversationAction({"104", "101", "103"}, "read", false);
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitLimit(5000));
		QCOMPARE(finished.first().at(2).toList(), QVariantList());
		QCOMPARE(batch->state().value("error").toString(), QString());
		// Room 104 needs two pages: one read at offset 0, one at PageSize, and then no third. A
		// repeated or extra request would make the list differ.
		QCOMPARE(offsets("getChatMessagesV2", 104), (QList<int>{0, FakeDemoTeam::PageSize}));
		// The fake's own count must be zero as soon as the batch has finished; the client's count
		// is polled because it follows later.
		QCOMPARE(mTeam->teamUnread(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(read("teamUnread").toInt(), 0, waitLimit(5000));

		// And an SMS party.
		mService->conversationAction({"(555) 019-8765"}, "read", true);
		// The spy keeps the first batch's signal, so the second one brings the count to 2. The
		// party is given in its display form, without the leading 1 of the number that reactions()
		// opens.
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, waitLimit(5000));
		QCOMPARE(finished.last().at(2).toList(), QVariantList());
		QTRY_COMPARE_WITH_TIMEOUT(read("smsUnread").toInt(), 0, waitLimit(5000));
	}

	// A team room's mute is kept by the service and comes back when the room opens again.
	void mute() {
		startTeam({0, Never, Never});
		openRoom("103", "Product launch");
		// The mute setting becomes available some time after the room opens; until then its value
		// says nothing about this room.
		QTRY_VERIFY_WITH_TIMEOUT(read("notificationSettingAvailable").toBool(), waitLimit(5000));
		QCOMPARE(read("notificationsMuted").toBool(), false);
		mService->setNotificationsMuted(true);
		waitIdle();
		QCOMPARE(read("error").toString(), QString());
		QCOMPARE(read("notificationsMuted").toBool(), true);
		QVERIFY(mChat->mutedRooms.contains("103"));

		openRoom("101", "General");
		QTRY_VERIFY_WITH_TIMEOUT(read("notificationSettingAvailable").toBool(), waitLimit(5000));
		// Another room stays unmuted, so the setting belongs to the room and not to the user as a
		// whole.
		QCOMPARE(read("notificationsMuted").toBool(), false);
		openRoom("103", "Product launch");
		QTRY_VERIFY_WITH_TIMEOUT(read("notificationSettingAvailable").toBool(), waitLimit(5000));
		QCOMPARE(read("notificationsMuted").toBool(), true);
	}

	// The demo's templates: searched, created, edited with their revision, refused on an older
	// one, deleted (once the library opened on "That template no longer exists").
	void templates() {
		FakeMessageTemplates library(*mServer, *mAccount, FakeMessageTemplates::demoLibrary());
		startTeam({0, Never, Never});
		// A QTRY macro that fails returns from the lambda only: the failure is recorded, but the
		// test goes on with the line after idle().
		const auto idle = [this] {
			QTRY_VERIFY_WITH_TIMEOUT(!read("templatesLoading").toBool() && !read("templateBusy").toBool(),
			                         waitLimit(5000));
		};
		const auto titles = [this] { return field(read("messageTemplates").toList(), "title"); };
		mService->refreshTemplates();
		idle();
		QCOMPARE(read("templateError").toString(), QString());
		QCOMPARE(titles().size(), 8);
		QVERIFY(read("templatesCanCreate").toBool() && read("templatesCanUpdate").toBool() &&
		        read("templatesCanDelete").toBool());
		QCOMPARE(read("templateHasMore").toBool(), false);
		// The search ignores case and surrounding spaces, so " LATE " finds "Running late".
		mService->refreshTemplates(" LATE ");
		idle();
		QCOMPARE(titles(), QStringList{"Running late"});
		// Clears the search, so that the counts below are of the whole library again.
		mService->refreshTemplates();
		idle();

		QSignalSpy saved(mService.get(), &Tovik7Service::templateSaved);
		// An empty id and an empty revision create a template; with both set, the same call edits
		// one.
		mService->saveTemplate("", "", "Directions", "We're at 12 Harbour Street, second floor.");
		QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, waitLimit(5000));
		const QVariantMap made = saved.last().first().toMap();
		const QString id = made.value("id").toString();
		QCOMPARE(made.value("revision").toString(), "1");
		idle();
		QCOMPARE(titles().size(), 9);

		QSignalSpy loaded(mService.get(), &Tovik7Service::templateLoaded);
		mService->loadTemplate(id);
		QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, waitLimit(5000));
		QCOMPARE(loaded.last().first().toMap().value("content").toString(),
		         "We're at 12 Harbour Street, second floor.");
		idle();
		// The edit names the revision it was based on. It matches, so the template moves from
		// revision 1 to 2.
		mService->saveTemplate(id, "1", "Directions", "We're at 12 Harbour Street, third floor.");
		QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 2, waitLimit(5000));
		QCOMPARE(saved.last().first().toMap().value("revision").toString(), "2");
		idle();
		// Revision 1 is now out of date, so this save is refused. No templateSaved signal is
		// awaited; the error text and the unchanged content show the outcome.
		mService->saveTemplate(id, "1", "Directions", "Second floor after all.");
		idle();
		QCOMPARE(read("templateError").toString(),
		         "This template changed on another device. Refresh it and try again.");
		QCOMPARE(library.library.first().content, "We're at 12 Harbour Street, third floor.");

		QSignalSpy deleted(mService.get(), &Tovik7Service::templateDeleted);
		// Deleting also names a revision, here the current one, 2.
		mService->deleteTemplate(id, "2");
		QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 1, waitLimit(5000));
		idle();
		QCOMPARE(titles().size(), 8);
		mService->loadTemplate(id);
		idle();
		QCOMPARE(read("templateError").toString(), "That template no longer exists. Refresh the list.");
	}

	void templatePages() {
		QList<FakeMessageTemplates::Template> many;
		for (int n = 1; n <= 60; ++n)
			many << FakeMessageTemplates::Template{n, 1, QString("Template %1").arg(n), "Text"};
		FakeMessageTemplates library(*mServer, *mAccount, many);
		startTeam({0, Never, Never});
		const auto count = [this] { return read("messageTemplates").toList().size(); };
		const auto loading = [this] { return read("templatesLoading").toBool(); };
		mService->refreshTemplates();
		// The first page holds 50 of the 60 templates, which leaves 10 for moreTemplates(). Flag
		// and count are polled together, so an idle flag seen with the wrong count does not end
		// the wait.
		QTRY_VERIFY_WITH_TIMEOUT(!loading() && count() == 50, waitLimit(5000));
		QCOMPARE(read("templateHasMore").toBool(), true);
		mService->moreTemplates();
		QTRY_VERIFY_WITH_TIMEOUT(!loading() && count() == 60, waitLimit(5000));
		QCOMPARE(read("templateHasMore").toBool(), false);
		// The search matches part of a title: "Template 5" and "Template 50" to "Template 59", so
		// 1 + 10 = 11.
		mService->refreshTemplates("template 5");
		QTRY_VERIFY_WITH_TIMEOUT(!loading() && count() == 11, waitLimit(5000));
	}

	// An operation the demo's service does not have, a method it does not take or a request it
	// cannot read is refused as such, never answered as done nor as gone.
	void refusedRequests_data() {
		QTest::addColumn<QByteArray>("method");
		QTest::addColumn<QString>("url");
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("code");
		QTest::newRow("chat route") << QByteArray("POST") << ChatApi + "archive/team" << 400 << "unknown_operation";
		QTest::newRow("visibility read") << QByteArray("GET") << ChatApi + "visibility/team" << 405
		                                 << "method_not_allowed";
		QTest::newRow("mute deleted") << QByteArray("DELETE") << ChatApi + "push/rooms/101" << 405
		                              << "method_not_allowed";
		// The route and method are right and only the room is unknown, so this one is a 404.
		QTest::newRow("mute of no room") << QByteArray("GET") << ChatApi + "push/rooms/999" << 404 << "room_not_found";
		QTest::newRow("visibility of mail")
		    << QByteArray("POST") << ChatApi + "visibility/mail" << 400 << "unknown_operation";
		QTest::newRow("upload read") << QByteArray("GET") << ChatApi + "upload" << 405 << "method_not_allowed";
		QTest::newRow("upload of no file") << QByteArray("POST") << ChatApi + "upload" << 400 << "invalid_request";
		// These URLs lie outside ChatApi, so refusedRequests() sends them with the account's
		// access token instead of the chat token.
		const QString templates = FakeTovik7Account::apiBase() + "/" + FakeMessageTemplates::path();
		QTest::newRow("templates replaced") << QByteArray("PUT") << templates << 405 << "method_not_allowed";
		// Paths near a template's are no operation of the service, never a template that is gone
		// (nor one found by its last segment).
		QTest::newRow("library with a trailing slash")
		    << QByteArray("GET") << templates + "/" << 400 << "unknown_operation";
		QTest::newRow("template with a trailing slash")
		    << QByteArray("GET") << templates + "/1/" << 400 << "unknown_operation";
		QTest::newRow("below a template")
		    << QByteArray("PATCH") << templates + "/1/title" << 400 << "unknown_operation";
		QTest::newRow("a template under another path")
		    << QByteArray("GET") << templates + "/archive/1" << 400 << "unknown_operation";
		QTest::newRow("deletion below a template")
		    << QByteArray("DELETE") << templates + "/1/revisions/1" << 400 << "unknown_operation";
	}
	void refusedRequests() {
		QFETCH(QByteArray, method);
		QFETCH(QString, url);
		QFETCH(int, status);
		QFETCH(QString, code);
		// Both fakes are created for every row, so that the template and upload routes are served
		// whichever row runs.
		FakeMessageTemplates library(*mServer, *mAccount, FakeMessageTemplates::demoLibrary());
		FakeObjectStore store(*mServer, *mChat);
		startTeam({0, Never, Never});
		const QString token = url.startsWith(ChatApi) ? mChat->token : mAccount->accessToken();
		// Every row sends this same body. For the upload row it is the fault being tested, as it
		// has none of the name, type and size that unsignedPuts() sends.
		const Answer answer = request(method, url, token, QJsonObject{{"messageIds", QJsonArray{"m101-1"}}});
		QCOMPARE(answer.status, status);
		QCOMPARE(errorCode(answer), code);
		// With a bad token each of these requests gets 401 instead of its own error, so the token
		// is checked before the route, the method and the body.
		QCOMPARE(request(method, url, "stale").status, 401);
	}

	// The bucket keeps only what the upload signed for (once any PUT on its host was stored).
	void unsignedPuts() {
		FakeObjectStore store(*mServer, *mChat);
		startTeam({0, Never, Never});
		const QString bucket = QString("https://%1/put/").arg(FakeObjectStore::Host);
		// No upload has been signed yet, so even a well-formed object name and signature are
		// refused. The empty token shows that the bucket goes by the URL alone.
		QCOMPARE(request("PUT", bucket + "o1?X-Signature=so1", {}).status, 403);
		const Answer signedFor = request("POST", ChatApi + "upload", mChat->token,
		                                 {{"name", "notes"}, {"ext", "txt"}, {"type", "text/plain"}, {"size", 5}});
		QCOMPARE(signedFor.status, 200);
		const QString put = signedFor.body.value("putUrl").toString();
		// Changes the first character of the signature and leaves the rest of the URL as issued.
		// The copy is needed because replace() edits the string in place.
		QCOMPARE(request("PUT", QString(put).replace("X-Signature=s", "X-Signature=x"), {}).status, 403);
		QVERIFY(store.objects.isEmpty());
		QCOMPARE(request("PUT", put, {}).status, 200);
		// Only the PUT with the exact signed URL left an object behind.
		QCOMPARE(store.objects.keys(), QStringList{"o1"});
	}
};

ORVELLE_TEST(FakeDemoTeamActionsTest)
#include "FakeDemoTeamActionsTest.moc"
