// The demo's team on the fake chat server, met by a fresh Tovik7Service: what `make demo` shows
// and answers must stay what the service understands.
#pragma once

#include "ChatServiceFixture.h"
#include "FakeDemoTeam.h"

#include "WaitLimit.h"
#include <QNetworkReply>

namespace orvelle::test {

struct DemoTeamFixture : ChatServiceFixture {
	static constexpr char SenderNumber[] = "15555550100";
	// Long enough never to come during a test.
	static constexpr int Never = 600000;
	// The user's chat id: reactions name users by number.
	static constexpr char OwnId[] = "100";

	std::unique_ptr<FakeDemoTeam> mTeam;

	void startTeam(FakeDemoTeam::Timing timing) {
		mChat->userId = OwnId;
		mTeam = std::make_unique<FakeDemoTeam>(*mServer, *mChat, OwnId, SenderNumber, timing);
		connectChat();
	}
	void stopTeam() {
		stopFixture();
		mTeam.reset();
	}
	// The conversation open and its history shown.
	void openRoom(const QString &id, const QString &title) {
		mService->openRoom(id, title);
		mService->setConversationVisible(true);
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
	}
	void openSms(const QString &number) {
		mService->openSms(number);
		mService->setConversationVisible(true);
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
	}
	// Every request answered and no conversation action running.
	void waitIdle() {
		QTRY_VERIFY_WITH_TIMEOUT(!read("messageActionBusy").toBool() && !read("sending").toBool(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
	}

	static QStringList field(const QVariantList &list, const QString &key) {
		QStringList values;
		for (const QVariant &entry : list)
			values << entry.toMap().value(key).toString();
		return values;
	}

	struct Answer {
		int status = 0;
		QJsonObject body;
	};
	// A request of the test's own to the service's REST API, with the given bearer token.
	Answer request(const QByteArray &method, const QString &url, const QString &token, const QJsonObject &body = {}) {
		QNetworkRequest request{QUrl(url)};
		request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
		request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
		QNetworkReply *reply = Tovik7ServiceTestAccess::network(*mService).sendCustomRequest(
		    request, method, QJsonDocument(body).toJson());
		if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, waitLimit(20000))) return {};
		Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
		              QJsonDocument::fromJson(reply->readAll()).object()};
		reply->deleteLater();
		return answer;
	}
	static QString errorCode(const Answer &answer) {
		return answer.body.value("error").toObject().value("code").toString();
	}
};

} // namespace orvelle::test
