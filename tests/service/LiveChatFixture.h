// The fake Tovik7 service and a signed-in Tovik7Service whose live chat talks to it through the
// session's own transport, for the tests of the live chat against the fake (and of the fake).
#pragma once

#include "FakeLiveChat.h"
#include "MemoryKeychain.h"
#include "ServiceTestSupport.h"

#include "service/Tovik7LiveChatService.h"

#include "WaitLimit.h"
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>
#include <memory>

namespace orvelle::test {

struct LiveChatFixture {
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<MemoryKeychain> mKeychain;
	std::unique_ptr<Tovik7Service> mService;
	Tovik7LiveChatService *mLiveChat = nullptr;

	void startFixture() {
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mKeychain = std::make_unique<MemoryKeychain>();
		mService = std::make_unique<Tovik7Service>();
		Tovik7ServiceTestAccess::setKeychain(*mService, mKeychain->backend());
		mLiveChat = qobject_cast<Tovik7LiveChatService *>(mService->getLiveChat());
		// The page is shown in the active application: read marks and typing go out.
		mLiveChat->setApplicationState([] { return Qt::ApplicationActive; });
		mLiveChat->setActive(true);
		mLiveChat->setVisible(true);
	}
	void stopFixture() {
		mLiveChat = nullptr;
		mService.reset();
		mKeychain.reset();
		mAccount.reset();
		mServer.reset();
	}
	// Signed in; live chat ready with its first list page, sites and presence answered.
	void signIn() {
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->setProperty("lineIdentity", mAccount->sipIdentity);
		QTRY_VERIFY_WITH_TIMEOUT(mLiveChat->isReady(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!state("inboxBusy").toBool(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!state("presence").toString().isEmpty(), waitLimit(5000));
	}
	QVariant state(const char *key) const {
		return mLiveChat->getState().value(key);
	}
	// A field of each listed conversation, in list order.
	QStringList threads(const char *field = "id") const {
		QStringList values;
		for (const QVariant &entry : state("threads").toList())
			values << entry.toMap().value(field).toString();
		return values;
	}
	QStringList messages(const char *field = "content") const {
		QStringList values;
		for (const QVariant &entry : state("messages").toList())
			values << entry.toMap().value(field).toString();
		return values;
	}
	// The first page under the filters, once it is in.
	void filter(const QString &search, const QString &site, const QString &status, bool mine, bool unread) {
		mLiveChat->filters(search, site, status, mine, unread);
		QTRY_VERIFY_WITH_TIMEOUT(!state("inboxBusy").toBool(), waitLimit(5000));
	}
	// Opened, with its newest page in.
	void open(const QString &conversation) {
		mLiveChat->openThread(conversation);
		QTRY_COMPARE_WITH_TIMEOUT(state("thread").toMap().value("id").toString(), conversation, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(state("historyReady").toBool(), waitLimit(5000));
	}
	// The next poll, all of it answered.
	void poll() {
		// A tick while the list is still loading asks nothing new until the timer's next one.
		QTRY_VERIFY_WITH_TIMEOUT(!state("inboxBusy").toBool(), waitLimit(5000));
		const int before = mServer->requests().size();
		mLiveChat->pollTick();
		QTRY_VERIFY_WITH_TIMEOUT(mServer->requests().size() > before, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!state("inboxBusy").toBool(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(state("historyReady").toBool(), waitLimit(5000));
	}
	// An operation of the live chat as a plain client sends it: status and "error" "code".
	QPair<int, QString> call(const QByteArray &method, const QString &operation, const QJsonObject &body = {},
	                         const QString &query = {}, bool token = true) {
		QNetworkAccessManager network;
		QUrl url(QString(FakeTovik7Account::CrmBase) + FakeLiveChat::path(operation));
		url.setQuery(query);
		QNetworkRequest request(url);
		request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
		if (token) request.setRawHeader("Authorization", "Bearer " + mAccount->accessToken().toUtf8());
		std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(
		    request, method, method == "GET" ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact)));
		if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }, waitLimit(10000))) return {-1, {}};
		const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
		return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
		        answer.value("success").toBool() ? QStringLiteral("ok")
		                                         : answer.value("error").toObject().value("code").toString()};
	}
};

} // namespace orvelle::test
