// The social inbox on a recording transport: every request waits in `calls` until the test
// answers it, so each test decides what the service says and when.
#pragma once

#include "service/Tovik7SocialService.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <deque>
#include <memory>

// A look inside the social inbox for what no invokable reaches yet.
struct Tovik7SocialServiceTestAccess {
	static void raiseHiddenEpoch(Tovik7SocialService &service) {
		++service.mHiddenEpoch;
	}
	// The open thread's composer holds an attachment.
	static void setFile(Tovik7SocialService &service, const QUrl &file) {
		service.mComposers[service.threadKey()]["file"] = file;
		service.update();
	}
	// A file in the media cache, as a download of the attachment key would have left it.
	static void cache(Tovik7SocialService &service, const QString &key, const QString &path) {
		service.mMediaOrder.append(path);
		if (!key.isEmpty()) service.mMediaFiles.insert(key, QUrl::fromLocalFile(path));
	}
	static void boundCache(Tovik7SocialService &service, const QString &stored) {
		service.boundCache(stored);
	}
	static const QStringList &mediaOrder(const Tovik7SocialService &service) {
		return service.mMediaOrder;
	}
	static void setStorage(Tovik7SocialService &service, const QString &folder) {
		service.mStorageDir = folder;
	}
	static void setHidden(Tovik7SocialService &service, const QString &threadId, const QSet<QString> &ids) {
		service.mHiddenMessages[threadId] = ids;
	}
	static bool unreadScanning(const Tovik7SocialService &service) {
		return service.mUnreadScanning;
	}
};

namespace orvelle::test {

struct SocialCall {
	QString op;
	QUrlQuery query;
	QJsonObject body;
	bool write = false;
	Tovik7TransportDone done;
	QString item(const QString &key) const {
		return query.queryItemValue(key);
	}
};

inline QJsonObject envelope(const QJsonObject &data) {
	return {{"success", true}, {"data", data}};
}

// The service's acknowledgement of a visibility check.
inline QJsonObject visibilityAck(const QJsonObject &extra = {}) {
	QJsonObject data{{"scope", "user"}, {"channel", "social"}, {"state", "succeeded"}};
	for (auto it = extra.begin(); it != extra.end(); ++it)
		data.insert(it.key(), it.value());
	return data;
}

class SocialFixture {
public:
	static inline const QString Scope = QString(64, QChar('a'));
	std::unique_ptr<Tovik7SocialService> social;
	std::deque<SocialCall> calls;
	qint64 now = 1000000000;
	bool active = true;

	Tovik7SocialService::RequestFunction transport() {
		return [this](const QString &op, const QUrlQuery &query, const QJsonObject &body, bool write,
		              Tovik7TransportDone done) {
			calls.push_back({op, query, body, write, std::move(done)});
		};
	}
	// A signed-in inbox whose first unread scan found nothing.
	void start(const QString &scope = Scope) {
		QSettings().remove("tovik7/social");
		social = std::make_unique<Tovik7SocialService>();
		social->setClock([this] { return now; });
		social->setApplicationActive([this] { return active; });
		social->setContext(scope, QString(), transport());
		QCoreApplication::processEvents();
		while (!calls.empty())
			answer(calls.front().op, 500);
	}
	void stop() {
		social.reset();
		calls.clear();
		QSettings().remove("tovik7/social");
	}
	int count(const QString &op) const {
		return int(std::count_if(calls.begin(), calls.end(), [&op](const SocialCall &call) { return call.op == op; }));
	}
	// The oldest waiting call of op, taken out of the queue.
	SocialCall take(const QString &op) {
		for (auto it = calls.begin(); it != calls.end(); ++it)
			if (it->op == op) {
				SocialCall call = *it;
				calls.erase(it);
				return call;
			}
		QStringList waiting;
		for (const SocialCall &call : calls)
			waiting << call.op;
		QTest::qFail(qPrintable("no waiting request " + op + "; waiting: " + waiting.join(", ")), __FILE__, __LINE__);
		return {};
	}
	SocialCall answer(const QString &op, int status, const QJsonObject &reply = {}) {
		SocialCall call = take(op);
		if (call.done) call.done(status, reply);
		return call;
	}
	SocialCall good(const QString &op, const QJsonObject &data) {
		return answer(op, 200, envelope(data));
	}
	// Answers a visibility check of threads with these hidden (and cleared) ids.
	SocialCall threadsVisible(const QJsonArray &hidden = {}) {
		SocialCall call = take("inbox-conversation-visibility");
		if (call.done)
			call.done(200, envelope(visibilityAck({{"conversationIds", call.body.value("conversationIds")},
			                                       {"hiddenConversationIds", hidden},
			                                       {"clearedConversationIds", hidden}})));
		return call;
	}
	SocialCall messagesVisible(const QJsonArray &hidden = {}) {
		SocialCall call = take("inbox-message-visibility");
		if (call.done) call.done(200, envelope(visibilityAck({{"hiddenIds", hidden}})));
		return call;
	}
	// The first page of the thread list is these threads, none hidden.
	// A list load already waiting (the page was shown) is the one answered: asking again meanwhile
	// would queue a reload after it.
	void list(const QJsonArray &threads, const QJsonValue &next = {}) {
		if (std::none_of(calls.begin(), calls.end(),
		                 [](const SocialCall &call) { return call.op == "inbox" && call.item("limit") == "50"; }))
			social->inbox(false);
		good("inbox", {{"items", threads}, {"next", next}});
		threadsVisible();
	}
	// Opens a listed thread: its detail (the row with extra fields), these messages, the mute
	// state and no send records. More messages than a page holds come in pages, as the user who
	// scrolled back holds them.
	void open(const QJsonObject &row, const QJsonArray &messages, const QJsonObject &detail = {}) {
		social->openThread(row.value("id").toString());
		QJsonObject full = row;
		for (auto it = detail.begin(); it != detail.end(); ++it)
			full.insert(it.key(), it.value());
		constexpr qsizetype Page = Tovik7SocialService::MessagePage;
		for (qsizetype first = 0; first == 0 || first < messages.size(); first += Page) {
			if (first > 0) social->moreMessages();
			good("inbox-detail", full);
			QJsonObject page{{"items", QJsonArray::fromVariantList(messages.toVariantList().mid(first, Page))}};
			if (first + Page < messages.size()) page.insert("next", QStringLiteral("page%1").arg(first + Page));
			good("inbox-messages", page);
			for (qsizetype held = 0; held < qMin(first + Page, messages.size()); held += 200)
				messagesVisible();
		}
		good("inbox-notification-get", {{"id", row.value("id")}, {"muted", false}});
		good("inbox-sends", {{"items", QJsonArray()}, {"open", QJsonObject()}});
	}
	QVariantMap state() const {
		return social->getState();
	}
	QString error() const {
		return state().value("error").toString();
	}
	QStringList threadIds() const {
		QStringList ids;
		for (const QVariant &row : state().value("threads").toList())
			ids << row.toMap().value("id").toString();
		return ids;
	}
	QStringList messageIds() const {
		QStringList ids;
		for (const QVariant &row : state().value("messages").toList())
			ids << row.toMap().value("id").toString();
		return ids;
	}
};

inline QJsonObject socialThread(const QString &id, const QJsonObject &extra = {}) {
	QJsonObject object{{"id", id}};
	for (auto it = extra.begin(); it != extra.end(); ++it)
		object.insert(it.key(), it.value());
	return object;
}

// A message at the given time, with text.
inline QJsonObject socialMessage(const QJsonValue &id, const QString &createdAt, const QJsonObject &extra = {}) {
	QJsonObject object{{"id", id}, {"createdAt", createdAt}, {"text", "m" + id.toVariant().toString()}};
	for (auto it = extra.begin(); it != extra.end(); ++it)
		object.insert(it.key(), it.value());
	return object;
}

// A thread that accepts replies.
inline QJsonObject replyable(const QString &platform = "facebook") {
	return {{"platform", platform}, {"connectionCurrent", true}, {"canReply", true}};
}

} // namespace orvelle::test
