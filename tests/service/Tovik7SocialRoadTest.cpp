#include "FakeDemoMedia.h"
#include "FakeSocialInbox.h"
#include "FakeTovik7Account.h"
#include "MemoryKeychain.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"

#include "service/Tovik7SocialService.h"

#include "WaitLimit.h"
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace orvelle::test;

namespace {
const QJsonObject Reactions{{"supported", true},        {"textFallback", false}, {"scope", "provider"},
                            {"recipientVisible", true}, {"canAdd", true},        {"canRemove", true}};

QJsonObject conversation(const QString &id, const QString &platform, const QString &name) {
	return {{"id", id},
	        {"platform", platform},
	        {"accountId", "acc-" + platform},
	        {"name", name},
	        {"sourceId", "source-" + id},
	        {"version", "7"},
	        {"connectionCurrent", true},
	        {"canReply", true},
	        {"reactionCapabilities", Reactions}};
}

QJsonObject line(bool inbound, const QString &text, int minutesAgo) {
	return {{"direction", inbound ? "inbound" : "outbound"},
	        {"text", text},
	        {"createdAt", FakeSocialInbox::time(QDateTime::currentDateTimeUtc().addSecs(-60LL * minutesAgo))}};
}

QStringList field(const QVariantList &rows, const QString &key) {
	QStringList values;
	for (const QVariant &row : rows)
		values << row.toMap().value(key).toString();
	return values;
}
} // namespace

// The social inbox of a signed-in session, through the session's own transport, against the fake
// service as the service answers: its token, its pages, and what the user's actions leave there.
class Tovik7SocialRoadTest : public QObject {
	Q_OBJECT

	QTemporaryDir mFolder;
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<FakeSocialInbox> mInbox;
	MemoryKeychain mKeychain;
	std::unique_ptr<Tovik7Service> mService;
	Tovik7SocialService *social = nullptr;
	// Ids of the messages the fixture put in each thread, in order.
	QHash<QString, QStringList> ids;

	// Ann on Facebook (a greeting, an answer, then a photo: one unread), Bo on Instagram and Cy on
	// TikTok (one unread message each).
	void fill() {
		mInbox->accounts = {QJsonObject{{"id", "acc-facebook"}, {"platform", "facebook"}, {"name", "Shop"}}};
		mInbox->threads = {conversation("t1", "facebook", "Ann"), conversation("t2", "instagram", "Bo"),
		                   conversation("t3", "tiktok", "Cy")};
		add("t1", line(true, "Hello", 30));
		add("t1", line(false, "Hi Ann", 25));
		mInbox->readMarks["t1"] = ids["t1"].last().toLongLong();
		QJsonObject photo = line(true, "Photo?", 20);
		photo["attachments"] = QJsonArray{QJsonObject{{"index", 0}, {"type", "image/png"}, {"name", "cake.png"}}};
		add("t1", photo);
		mInbox->files.insert("t1/" + ids["t1"].last() + "/0",
		                     {FakeDemoMedia::png(FakeDemoMedia::Scene::Cake), "image/png"});
		add("t2", line(true, "Hey", 15));
		add("t3", line(true, "Yo", 10));
	}
	// The threads' objects as a fixture that names no version leaves them.
	void forgetVersions() {
		for (QJsonValueRef thread : mInbox->threads) {
			QJsonObject object = thread.toObject();
			object.remove("version");
			thread = object;
		}
	}
	void add(const QString &thread, const QJsonObject &message) {
		ids[thread] << mInbox->add(thread, message).value("id").toString();
	}
	void signIn() {
		mService = std::make_unique<Tovik7Service>();
		Tovik7ServiceTestAccess::setKeychain(*mService, mKeychain.backend());
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->setProperty("lineIdentity", mAccount->sipIdentity);
		social = qobject_cast<Tovik7SocialService *>(mService->getSocial());
		social->setApplicationActive([] { return true; });
	}
	QVariantMap state() const {
		return social->getState();
	}
	QStringList shownIds() const {
		return field(state().value("messages").toList(), "id");
	}
	// Signed in with the page shown and the thread open, its history there.
	// A plain client's request to the social inbox: the status and the error code of its answer.
	QPair<int, QString> ask(const QByteArray &method, const QString &operation, bool token, const QByteArray &body) {
		QNetworkAccessManager network;
		QNetworkRequest request(QUrl(QString(FakeTovik7Account::CrmBase) + FakeSocialInbox::path(operation)));
		if (token) request.setRawHeader("Authorization", "Bearer " + mAccount->accessToken().toLatin1());
		request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
		std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
		if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }, waitLimit(5000))) return {-1, "no answer"};
		return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
		        QJsonDocument::fromJson(reply->readAll()).object().value("error").toObject().value("code").toString()};
	}
	void openThread(const QString &id) {
		if (!social) signIn();
		social->setVisible(true);
		QTRY_VERIFY_WITH_TIMEOUT(field(state().value("threads").toList(), "id").contains(id), waitLimit(5000));
		social->openThread(id);
		QTRY_VERIFY_WITH_TIMEOUT(state().value("historyReady").toBool() && !state().value("historyBusy").toBool(),
		                         waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(state().value("muteAvailable").toBool(), waitLimit(5000));
	}
	static QString writeFile(const QString &path, const QByteArray &bytes) {
		QFile file(path);
		return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
	}
	// The newest message of a thread on the fake.
	QJsonObject newest(const QString &thread) const {
		const QJsonArray history = mInbox->history(thread);
		return history.isEmpty() ? QJsonObject() : history.last().toObject();
	}

private slots:
	void init() {
		QSettings().remove("tovik7/social");
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mInbox = std::make_unique<FakeSocialInbox>(*mServer, *mAccount);
		ids.clear();
		fill();
	}
	void cleanup() {
		if (social) social->setVisible(false);
		social = nullptr;
		mService.reset();
		mInbox.reset();
		mAccount.reset();
		mServer.reset();
		QSettings().remove("tovik7/social");
		QSettings().remove("orvelle/conversation-command");
	}

	// The fake's own rules, seen from a plain client: a token, the method, an operation it has;
	// 404 only for a conversation that is not there.
	void fakeAnswersAsTheService_data() {
		QTest::addColumn<QByteArray>("method");
		QTest::addColumn<QString>("operation");
		QTest::addColumn<bool>("token");
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("code");
		QTest::newRow("no token") << QByteArray("GET") << "accounts" << false << 401 << "unauthorized";
		QTest::newRow("wrong method") << QByteArray("POST") << "accounts" << true << 405 << "method_not_allowed";
		QTest::newRow("read as a write") << QByteArray("GET") << "inbox-send" << true << 405 << "method_not_allowed";
		QTest::newRow("unknown operation")
		    << QByteArray("GET") << "inbox-archive?id=t1" << true << 400 << "unknown_operation";
		QTest::newRow("unknown conversation")
		    << QByteArray("GET") << "inbox-detail?id=t9" << true << 404 << "conversation_not_found";
		QTest::newRow("page too long") << QByteArray("GET") << "inbox?kind=dms&limit=500" << true << 400
		                               << "invalid_limit";
		QTest::newRow("other kind") << QByteArray("GET") << "inbox?kind=posts&limit=50" << true << 400
		                            << "invalid_kind";
	}
	void fakeAnswersAsTheService() {
		QFETCH(QByteArray, method);
		QFETCH(QString, operation);
		QFETCH(bool, token);
		QFETCH(int, status);
		QFETCH(QString, code);
		QCOMPARE(ask(method, operation, token, method == "GET" ? "" : "{}"), qMakePair(status, code));
	}

	// A reaction or a reply must carry the thread's version, as the service wants it: without it
	// or with another, nothing is done.
	// Every thread has one, also where the fixture's object gives none.
	void writesCarryTheThreadVersion_data() {
		QTest::addColumn<bool>("given"); // the thread's object names its version
		QTest::addColumn<QString>("operation");
		QTest::addColumn<QJsonValue>("version");
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("code");
		const QJsonValue none(QJsonValue::Undefined);
		QTest::newRow("reaction without") << true << "inbox-moderate" << none << 400 << "missing_version";
		QTest::newRow("reaction with another")
		    << true << "inbox-moderate" << QJsonValue("6") << 409 << "version_conflict";
		QTest::newRow("reply without") << true << "inbox-send" << none << 400 << "missing_version";
		QTest::newRow("reply with another") << true << "inbox-send" << QJsonValue(7) << 409 << "version_conflict";
		QTest::newRow("reaction without, none given") << false << "inbox-moderate" << none << 400 << "missing_version";
		QTest::newRow("reply without, none given") << false << "inbox-send" << none << 400 << "missing_version";
		QTest::newRow("reply with another, none given")
		    << false << "inbox-send" << QJsonValue("7") << 409 << "version_conflict";
	}
	void writesCarryTheThreadVersion() {
		QFETCH(bool, given);
		QFETCH(QString, operation);
		QFETCH(QJsonValue, version);
		QFETCH(int, status);
		QFETCH(QString, code);
		if (!given) forgetVersions();
		const QString photo = ids["t1"].last();
		QJsonObject body{{"id", "t1"}, {"requestId", "0b0c5a3e-5f1e-4d55-9d7a-2f3b7c1c9a10"}};
		if (operation == "inbox-moderate") {
			body.insert("messageId", photo.toLongLong());
			body.insert("action", "react");
			body.insert("emoji", QString::fromUtf8("❤️"));
		} else {
			body.insert("message", "Hello again");
		}
		if (!version.isUndefined()) body.insert("version", version);
		QCOMPARE(ask("POST", operation, true, QJsonDocument(body).toJson(QJsonDocument::Compact)),
		         qMakePair(status, code));
		QVERIFY(mInbox->sends.isEmpty());
		QCOMPARE(newest("t1").value("id").toString(), photo);
		QVERIFY(!newest("t1").contains("reactions"));
	}

	// Threads whose objects name no version take the client's reply and reaction on every
	// platform: the service gives each thread one, which the client sends back.
	void writesOnEveryThread_data() {
		QTest::addColumn<QString>("thread");
		QTest::addColumn<bool>("reacts"); // TikTok has no reactions
		QTest::newRow("facebook") << "t1" << true;
		QTest::newRow("instagram") << "t2" << true;
		QTest::newRow("tiktok") << "t3" << false;
	}
	void writesOnEveryThread() {
		QFETCH(QString, thread);
		QFETCH(bool, reacts);
		forgetVersions();
		openThread(thread);
		const QString first = ids[thread].first();
		social->draft("Thanks!");
		social->send();
		QTRY_COMPARE_WITH_TIMEOUT(mInbox->sends.size(), 1, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!state().value("sending").toBool(), waitLimit(5000));
		QCOMPARE(state().value("error").toString(), QString());
		QCOMPARE(state().value("sendNotice").toString(), QString());
		QCOMPARE(newest(thread).value("text").toString(), "Thanks!");
		QTRY_VERIFY_WITH_TIMEOUT(field(state().value("messages").toList(), "text").contains("Thanks!"),
		                         waitLimit(5000));
		const QString version = mInbox->thread(thread).value("version").toString();
		QVERIFY(!version.isEmpty());
		QCOMPARE(mServer->requests("POST", FakeSocialInbox::path("inbox-send")).first().json().value("version"),
		         QJsonValue(version));
		if (!reacts) return;
		QVERIFY(social->canReact(social->message(first)));
		social->react(first, QString::fromUtf8("❤️"));
		QTRY_VERIFY_WITH_TIMEOUT(!state().value("actionBusy").toBool(), waitLimit(5000));
		QCOMPARE(state().value("error").toString(), QString());
		QVERIFY(!social->reactionPending(first));
		QTRY_COMPARE_WITH_TIMEOUT(
		    social->message(first).value("reactions").toMap().value("self").toMap().value("emoji").toString(),
		    QString::fromUtf8("❤️"), waitLimit(5000));
	}

	// A token that expired on the way is refreshed once and the call repeated: the page loads.
	void expiredTokenIsRefreshed() {
		signIn();
		mAccount->expireAccessToken();
		social->setVisible(true);
		QTRY_COMPARE_WITH_TIMEOUT(field(state().value("threads").toList(), "id"), QStringList({"t3", "t2", "t1"}),
		                          waitLimit(5000));
		QVERIFY(mAccount->refreshes() >= 1);
		QCOMPARE(state().value("error").toString(), QString());
		QTRY_COMPARE_WITH_TIMEOUT(state().value("unreadCount").toInt(), 3, waitLimit(5000));
	}

	// An opened thread stays open: its history, send records and mute state all answer.
	void openedThreadStaysOpen() {
		openThread("t1");
		QCOMPARE(shownIds(), ids["t1"]);
		QCOMPARE(social->id(), "t1");
		QCOMPARE(state().value("error").toString(), QString());
		QCOMPARE(state().value("composerEnabled").toBool(), true);
		QCOMPARE(mServer->count("GET", FakeSocialInbox::path("inbox-sends")), 1);
	}

	// Read marks and the bulk "read": the service's counts follow, and so does the tab's total.
	void readMarks() {
		openThread("t1");
		QTRY_COMPARE_WITH_TIMEOUT(state().value("unreadCount").toInt(), 3, waitLimit(5000));
		social->markVisibleRead({ids["t1"].at(1), ids["t1"].last()});
		QTRY_COMPARE_WITH_TIMEOUT(state().value("unreadCount").toInt(), 2, waitLimit(5000));
		QCOMPARE(mInbox->thread("t1").value("unread").toBool(), false);
		social->conversationAction({"t2", "t3"}, "read");
		QTRY_COMPARE_WITH_TIMEOUT(state().value("unreadCount").toInt(), 0, waitLimit(5000));
		QCOMPARE(mInbox->readMarks.value("t3"), ids["t3"].last().toLongLong());
	}

	// A reply with a photo: the slot prepared, the file put to storage without the account's
	// token, completed, then sent once; the reply is in the thread and the draft gone.
	void replyWithPhoto() {
		openThread("t1");
		const QByteArray bytes = FakeDemoMedia::png(FakeDemoMedia::Scene::Flowers);
		const QString file = writeFile(mFolder.filePath("flowers.png"), bytes);
		social->draft("Like these?");
		social->chooseFile(QUrl::fromLocalFile(file));
		social->send();
		QTRY_COMPARE_WITH_TIMEOUT(mInbox->sends.size(), 1, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!state().value("sending").toBool(), waitLimit(5000));
		QCOMPARE(state().value("error").toString(), QString());
		QCOMPARE(state().value("draft"), QVariant());
		const FakeRequest put = mServer->requests("PUT", QString(FakeSocialInbox::UploadPath) + '*').value(0);
		QCOMPARE(put.body, bytes);
		QVERIFY(!put.hasHeader("Authorization"));
		const QJsonObject sent = newest("t1");
		QCOMPARE(sent.value("text").toString(), "Like these?");
		QCOMPARE(mInbox->files.value("t1/" + sent.value("id").toString() + "/0").bytes, bytes);
		QTRY_COMPARE_WITH_TIMEOUT(shownIds().value(shownIds().size() - 1), sent.value("id").toString(),
		                          waitLimit(5000));
		QCOMPARE(state().value("unresolved").toBool(), false);
	}

	// A send the service keeps open: the thread is unresolved until the delivery check settles it.
	void openSendIsChecked() {
		mInbox->sendState = "queued";
		openThread("t2");
		social->draft("On my way");
		social->send();
		QTRY_COMPARE_WITH_TIMEOUT(mInbox->sends.size(), 1, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!state().value("sending").toBool(), waitLimit(5000));
		QCOMPARE(state().value("unresolved").toBool(), true);
		QCOMPARE(state().value("canSend").toBool(), false);
		social->checkDelivery();
		QTRY_COMPARE_WITH_TIMEOUT(state().value("unresolved").toBool(), false, waitLimit(5000));
		QCOMPARE(mInbox->sends.first().value("state").toString(), "confirmed_sent");
		QTRY_VERIFY_WITH_TIMEOUT(field(state().value("messages").toList(), "text").contains("On my way"),
		                         waitLimit(5000));
		QCOMPARE(state().value("draft"), QVariant());
	}

	// A reaction, kept by the service and shown with the next history; mute, kept too.
	void reactionAndMute() {
		openThread("t1");
		const QString photo = ids["t1"].last();
		QVERIFY(social->canReact(social->message(photo)));
		social->react(photo, QString::fromUtf8("❤️"));
		QTRY_VERIFY_WITH_TIMEOUT(!state().value("actionBusy").toBool(), waitLimit(5000));
		QCOMPARE(state().value("error").toString(), QString());
		// With the thread's version, which the service wants.
		const QList<FakeRequest> moderated = mServer->requests("POST", FakeSocialInbox::path("inbox-moderate"));
		QCOMPARE(moderated.size(), 1);
		QCOMPARE(moderated.first().json().value("version"), QJsonValue("7"));
		QVERIFY(!social->reactionPending(photo));
		QTRY_COMPARE_WITH_TIMEOUT(
		    social->message(photo).value("reactions").toMap().value("self").toMap().value("emoji").toString(),
		    QString::fromUtf8("❤️"), waitLimit(5000));
		social->setMuted(true);
		QTRY_VERIFY_WITH_TIMEOUT(state().value("muted").toBool(), waitLimit(5000));
		QCOMPARE(mInbox->muted.value("t1"), true);
	}

	// A hidden message stays out of the thread, also after the next load; the service knows it.
	void hiddenMessageStaysHidden() {
		openThread("t1");
		social->hideMessages({ids["t1"].first()});
		QTRY_VERIFY_WITH_TIMEOUT(!state().value("actionBusy").toBool(), waitLimit(5000));
		QCOMPARE(state().value("error").toString(), QString());
		QVERIFY(mInbox->hiddenMessages.value("t1").contains(ids["t1"].first()));
		QTRY_COMPARE_WITH_TIMEOUT(shownIds(), ids["t1"].mid(1), waitLimit(5000));
		social->refresh();
		QTRY_VERIFY_WITH_TIMEOUT(!state().value("historyBusy").toBool(), waitLimit(5000));
		QCOMPARE(shownIds(), ids["t1"].mid(1));
	}

	// The photo forwarded to another platform's thread: fetched from the media host without the
	// account's token, attached to the destination's draft, and sent from there.
	void forwardWithPhoto() {
		openThread("t1");
		social->forwardTo("t2", {ids["t1"].last()});
		QTRY_COMPARE_WITH_TIMEOUT(social->id(), "t2", waitLimit(5000));
		QCOMPARE(state().value("draft").toString(), "Forwarded message:\nPhoto?");
		QVERIFY(!state().value("file").toUrl().isEmpty());
		QCOMPARE(state().value("sendNotice").toString(), "Review the forwarded message, then choose Send.");
		const FakeRequest download = mServer->requests("GET", QString(FakeSocialInbox::MediaPath) + '*').value(0);
		QCOMPARE(download.host, FakeSocialInbox::MediaHost);
		QVERIFY(!download.hasHeader("Authorization"));
		QTRY_VERIFY_WITH_TIMEOUT(state().value("canSend").toBool(), waitLimit(5000));
		social->send();
		QTRY_COMPARE_WITH_TIMEOUT(mInbox->sends.size(), 1, waitLimit(5000));
		const QJsonObject sent = newest("t2");
		QCOMPARE(sent.value("text").toString(), "Forwarded message:\nPhoto?");
		QCOMPARE(mInbox->files.value("t2/" + sent.value("id").toString() + "/0").bytes,
		         mInbox->files.value("t1/" + ids["t1"].last() + "/0").bytes);
	}

	// A conversation deleted for the user leaves the list; a new message of the other party
	// brings it back, without the history cleared by the deletion.
	void deletedConversationComesBack() {
		openThread("t3");
		social->conversationAction({"t3"}, "delete");
		QTRY_COMPARE_WITH_TIMEOUT(field(state().value("threads").toList(), "id"), QStringList({"t2", "t1"}),
		                          waitLimit(5000));
		QCOMPARE(social->id(), QString());
		QVERIFY(mInbox->hiddenConversations.contains("t3"));
		const QString answer = mInbox->receive("t3", "Still there?").value("id").toString();
		social->refresh();
		QTRY_VERIFY_WITH_TIMEOUT(field(state().value("threads").toList(), "id").contains("t3"), waitLimit(5000));
		social->openThread("t3");
		QTRY_VERIFY_WITH_TIMEOUT(state().value("historyReady").toBool() && !state().value("historyBusy").toBool(),
		                         waitLimit(5000));
		QCOMPARE(shownIds(), QStringList{answer});
	}

	// The open conversation deleted with its saved request: confirmed once, the record goes.
	void deletionWithItsRecord() {
		openThread("t2");
		social->deleteConversation();
		QTRY_COMPARE_WITH_TIMEOUT(field(state().value("threads").toList(), "id"), QStringList({"t3", "t1"}),
		                          waitLimit(5000));
		QCOMPARE(state().value("error").toString(), QString());
		QCOMPARE(social->id(), QString());
		QVERIFY(mInbox->hiddenConversations.contains("t2"));
		// The same operation checks visibility ("hide": false) for every list load, which the
		// deletion's reload may send after it: the deletion is the request that hides.
		const QList<FakeRequest> visibility =
		    mServer->requests("POST", FakeSocialInbox::path("inbox-conversation-visibility"));
		const auto hiding = std::find_if(visibility.rbegin(), visibility.rend(), [](const FakeRequest &request) {
			return request.json().value("hide") == QJsonValue(true);
		});
		QVERIFY(hiding != visibility.rend());
		const FakeRequest sent = *hiding;
		QCOMPARE(sent.json().value("conversationIds"), QJsonValue(QJsonArray{"t2"}));
		QVERIFY(!sent.json().value("requestId").toString().isEmpty());
		const QStringList keys = QSettings().allKeys();
		QVERIFY2(std::none_of(keys.begin(), keys.end(), [](const QString &key) { return key.contains("/delete/"); }),
		         qPrintable(keys.join(' ')));
	}

	// Pages of threads and of a long history follow on where the last one ended.
	void pages() {
		for (int i = 0; i < 57; ++i)
			mInbox->threads.append(QJsonObject{{"id", QString("x%1").arg(i, 2, 10, QChar('0'))},
			                                   {"platform", "facebook"},
			                                   {"name", QString("Guest %1").arg(i)},
			                                   {"activityAt", "2020-01-01T00:00:00.000Z"}});
		for (int i = 0; i < 70; ++i)
			add("t2", line(i % 2 == 0, QString("Line %1").arg(i), 2000 - i));
		openThread("t2");
		QCOMPARE(state().value("threads").toList().size(), 50);
		QVERIFY(state().value("hasMoreThreads").toBool());
		QCOMPARE(shownIds().size(), 50);
		QVERIFY(state().value("hasMoreMessages").toBool());
		social->moreThreads();
		QTRY_COMPARE_WITH_TIMEOUT(state().value("threads").toList().size(), 60, waitLimit(5000));
		QCOMPARE(state().value("hasMoreThreads").toBool(), false);
		social->moreMessages();
		QTRY_COMPARE_WITH_TIMEOUT(shownIds().size(), 71, waitLimit(5000));
		QCOMPARE(state().value("hasMoreMessages").toBool(), false);
		QCOMPARE(shownIds(), ids["t2"].mid(1) + ids["t2"].mid(0, 1));
	}
};

ORVELLE_TEST(Tovik7SocialRoadTest)
#include "Tovik7SocialRoadTest.moc"
