// The social inbox of one user on the fake service: routes under
// "https://app.tovik7.example/app/ad-manager/api/social-posting/" answering from the threads,
// messages and hidden ids held here, in the service's envelope. Visibility checks answer as the
// service does (a request with "hide" true adds its ids); `status` scripts a failure per operation.
#pragma once

#include "FakeTovik7Server.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace orvelle::test {

class FakeSocialInbox {
public:
	static constexpr const char *Path = "/app/ad-manager/api/social-posting/";

	explicit FakeSocialInbox(FakeTovik7Server &server);

	static QString path(const QString &op) {
		return QString::fromLatin1(Path) + op;
	}

	QJsonArray accounts;
	QJsonArray threads;                  // one page of the "inbox", no further page
	QHash<QString, QJsonArray> messages; // by thread id, one page each
	QSet<QString> hiddenConversations;   // ids as text
	QHash<QString, QSet<QString>> hiddenMessages;
	QHash<QString, bool> muted;
	QHash<QString, int> status; // op → status of a failure envelope instead of the answer

private:
	FakeReply answer(const QString &op, const FakeRequest &request);
	QJsonObject thread(const QString &id) const;
};

} // namespace orvelle::test
