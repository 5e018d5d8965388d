// The live chat's object over a recording transport and a set clock, for its tests: the
// operations it hands over, answered when the test says, and the answers' shapes.
#pragma once

#include "service/Tovik7LiveChatService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

namespace orvelle::test::livechat {

const QString Scope = QString(64, 'a');
const QString OtherScope = QString(64, 'b');
const QString SiteA = "5a1e0000-0000-4000-8000-00000000000a";
const QString SiteB = "5a1e0000-0000-4000-8000-00000000000b";
const QString ConvA = "c0000000-0000-4000-8000-00000000000a";
const QString ConvB = "c0000000-0000-4000-8000-00000000000b";
const QString ConvC = "c0000000-0000-4000-8000-00000000000c";

// One operation handed to the transport, its answer kept for the test to give.
struct Call {
	QString operation;
	QUrlQuery query;
	QJsonObject body;
	bool write = false;
	Tovik7TransportDone done;
	bool answered = false;
};

// A transport that records the operations and answers them when the test says.
struct Recorder {
	QList<std::shared_ptr<Call>> calls;

	Tovik7Transport transport() {
		return [this](const QString &operation, const QUrlQuery &query, const QJsonObject &body, bool write,
		              Tovik7TransportDone done) {
			calls.append(std::make_shared<Call>(Call{operation, query, body, write, std::move(done)}));
		};
	}
	QStringList operations() const {
		QStringList names;
		for (const auto &call : calls)
			names << call->operation;
		return names;
	}
	// The first unanswered call of the operation (null when there is none).
	std::shared_ptr<Call> next(const QString &operation) const {
		for (const auto &call : calls)
			if (call->operation == operation && !call->answered) return call;
		return nullptr;
	}
	int count(const QString &operation) const {
		return operations().count(operation);
	}
	// Calls of the operation not answered yet.
	int waiting(const QString &operation) const {
		int n = 0;
		for (const auto &call : calls)
			n += call->operation == operation && !call->answered;
		return n;
	}
	bool answer(const QString &operation, int status, const QJsonValue &data = QJsonObject(),
	            const QString &code = {}) {
		const auto call = next(operation);
		if (!call) return false;
		call->answered = true;
		QJsonObject reply{{"success", status >= 200 && status < 300}, {"data", data}};
		if (!code.isEmpty()) reply.insert("error", QJsonObject{{"code", code}});
		call->done(status, reply);
		return true;
	}
	void clear() {
		calls.clear();
	}
};

inline QJsonObject capabilities(const QJsonArray &operations, const QJsonValue &version = 2,
                                const QString &category = "livechat") {
	QJsonObject data{{"version", version}, {"category", category}};
	if (!operations.isEmpty()) data.insert("operations", operations);
	return data;
}

const QJsonArray AllOperations{"list", "sites", "availability", "presence", "preferences", "messages", "send"};

inline QJsonObject conversation(const QString &id, const QString &site, const QJsonValue &last, bool unread = true,
                                const QString &name = {}) {
	return {{"id", id},         {"site_id", site}, {"last_message_id", last},
	        {"unread", unread}, {"name", name},    {"site_name", site == SiteA ? "Shop" : "Blog"}};
}

inline QJsonObject page(const QJsonArray &conversations, const QJsonValue &next = "", const QJsonValue &nextId = "") {
	return {{"conversations", conversations}, {"next", next}, {"nextId", nextId}};
}

inline QJsonObject siteList(const QStringList &ids, const QJsonArray &preferences = {}) {
	QJsonArray sites;
	for (const QString &id : ids)
		sites.append(QJsonObject{{"id", id}, {"name", id == SiteA ? "Shop" : "Blog"}});
	return {{"sites", sites}, {"preferences", preferences}};
}

inline QJsonObject message(const QJsonValue &id, const QString &conversation = ConvA,
                           const QString &direction = "incoming") {
	return {{"id", id}, {"conversation_id", conversation}, {"direction", direction}, {"content", "hi"}};
}

// A "messages" page of the conversation.
inline QJsonObject history(const QJsonArray &messages, const QJsonValue &nextBefore = 0, bool hasMore = false,
                           const QJsonObject &record = {}, const QJsonArray &hidden = {}) {
	QJsonObject conversation = record;
	if (!conversation.contains("id")) conversation.insert("id", ConvA);
	return {{"conversation", conversation},
	        {"messages", messages},
	        {"hiddenMessageIds", hidden},
	        {"nextBefore", nextBefore},
	        {"hasMore", hasMore}};
}

// The object under test, made afresh for each test (startFixture) and released after it (stopFixture).
struct LiveChatServiceFixture {
	std::unique_ptr<QTemporaryDir> mDir;
	std::unique_ptr<Tovik7LiveChatService> mLive;
	Recorder mRecorder;
	qint64 mNow = 1700000000000;
	Qt::ApplicationState mAppState = Qt::ApplicationActive;

	std::unique_ptr<Tovik7LiveChatService> makeService() {
		auto service = std::make_unique<Tovik7LiveChatService>();
		service->setClock([this] { return mNow; });
		service->setApplicationState([this] { return mAppState; });
		service->setActive(true);
		// Nothing reaches the desktop: with no launcher, Qt's opener and the tests' URL handlers decide.
		service->getOpener().setLaunchers({});
		return service;
	}
	void bind(const QString &scope = Scope) {
		mLive->setContext(scope, QUrl("https://app.tovik7.example/x?y"), "device-1", mDir->path(),
		                  mRecorder.transport());
	}
	// Bound and ready with the operations; what the acceptance sent is answered with empty
	// sites and pages and forgotten.
	void ready(const QJsonArray &operations = AllOperations, const QJsonObject &sites = siteList({SiteA, SiteB})) {
		bind();
		QVERIFY(mRecorder.answer("capabilities", 200, capabilities(operations)));
		QVERIFY(mLive->isReady());
		mRecorder.answer("sites", 200, sites);
		while (mRecorder.answer("list", 200, page({}))) {
		}
		mRecorder.answer("presence", 200);
		while (mRecorder.answer("availability", 200)) {
		}
		mRecorder.clear();
	}
	QVariant state(const QString &key) const {
		return mLive->getState().value(key);
	}
	void startFixture() {
		mDir = std::make_unique<QTemporaryDir>();
		mRecorder.clear();
		mNow = 1700000000000;
		mAppState = Qt::ApplicationActive;
		mLive = makeService();
	}
	void stopFixture() {
		mLive.reset();
		mRecorder.clear();
		qunsetenv("TOVIK7_LIVECHAT_VALIDATE_READ_ONLY");
	}

	// The open conversation's message 5 with these attachments.
	void withAttachments(const QJsonArray &attachments, const QJsonValue &id = 5) {
		ready();
		mLive->inbox(false);
		mRecorder.answer("list", 200, page({conversation(ConvA, SiteA, 5)}));
		mLive->openThread(ConvA);
		QJsonObject five = message(id);
		five.insert("attachments", attachments);
		mRecorder.answer("messages", 200, history({five}, 0, false, conversation(ConvA, SiteA, 5)));
		mRecorder.clear();
	}
	static QJsonObject attached(const QString &mime, const QString &link, const QString &name = "a.png") {
		return {{"mime", mime}, {"name", name}, {"data_url", link}};
	}
	static QByteArray png(int size = 64) {
		const QByteArray head("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
		return head + QByteArray(qMax(0, size - int(head.size())), 'p');
	}
};

} // namespace orvelle::test::livechat
