// The live chat of the fake Tovik7 service: the agent's operations under
// "/app/api/v2/mobile/livechat/" on the CRM host ("capabilities", "sites", "list",
// "availability", "presence", "preferences", "messages", "read", "typing", "send", "status",
// "assign", "conversation-visibility"), answered from the members below in the service's
// envelope, failures with "error" {"code"}. Requests without the account's current access token
// get 401. Attachment files are served under "/sms_chat_api/livechat/file/" on the same host
// without any token. A test changes the members between requests, or overrides a route.
#pragma once

#include "FakeTovik7Account.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

namespace orvelle::test {

class FakeLiveChat {
public:
	static constexpr char Path[] = "/app/api/v2/mobile/livechat/";

	FakeLiveChat(FakeTovik7Server &server, FakeTovik7Account &account);

	// "data" of "capabilities": version 2, category "livechat", these operations.
	QJsonArray operations{"list", "presence", "availability", "preferences"};
	QJsonArray sites;
	// Per-site {"siteId", "push", "email"}; "preferences" replaces a site's entry.
	QJsonArray preferences;
	// Newest first. "list" pages them ("limit", "before"/"beforeId" = the "updated_at" and "id"
	// of the last one shown) and filters by "siteId" and "unread".
	QJsonArray conversations;
	// Answer of "availability", whatever the site.
	QJsonObject availability{{"online", true}, {"withinHours", true}, {"agents", QJsonArray{}}};
	// Per conversation id, its messages, ascending by id ("messages" answers them all).
	QHash<QString, QJsonArray> messages;
	// "send": the status to answer (200 stores the reply as a message; 409 and 422 fail, 409
	// with "request_conflict" when the request id came before with other content).
	int sendStatus = 200;
	// Request id of each reply taken, to the message it became.
	QHash<QString, QJsonObject> sent;
	// File name under "/sms_chat_api/livechat/file/" to its bytes.
	QHash<QString, QByteArray> files;
	static constexpr char FilePath[] = "/sms_chat_api/livechat/file/";

	static QString path(const QString &operation) {
		return Path + operation;
	}

private:
	FakeReply list(const FakeRequest &request) const;
};

} // namespace orvelle::test
