// The Assistant's conversations against the fake service: a signed-in service whose controller
// talks to the fake Assistant on loopback, its saved state in an in-memory keychain whose writes
// a test can make fail, short timers, and helpers that read the transcript and the log.
#pragma once

#include "FakeAssistant.h"
#include "FakeTovik7Account.h"
#include "MemoryKeychain.h"
#include "ServiceTestSupport.h"

#include "service/OrvelleSupervisor.h"
#include "service/OrvelleSupervisorProtocol.h"

#include <QCryptographicHash>
#include <QDateTime>

#include "WaitLimit.h"
#include <QJsonDocument>
#include <QtTest>
#include <atomic>
#include <memory>

struct SupervisorFixture {
	std::unique_ptr<orvelle::test::FakeTovik7Server> server;
	std::unique_ptr<orvelle::test::FakeTovik7Account> account;
	std::unique_ptr<orvelle::test::FakeAssistant> assistant;
	std::unique_ptr<orvelle::test::MemoryKeychain> keychain;
	std::unique_ptr<Tovik7Service> service;
	// Writes of the saved state still allowed before they fail; negative: never fail.
	std::shared_ptr<std::atomic<int>> stateWrites = std::make_shared<std::atomic<int>>(-1);

	static QString uuidOf(int n) {
		return QString("%1-2222-4222-8222-222222222222").arg(n, 8, 16, QChar('0'));
	}

	void start() {
		server = std::make_unique<orvelle::test::FakeTovik7Server>();
		account = std::make_unique<orvelle::test::FakeTovik7Account>(*server);
		assistant = std::make_unique<orvelle::test::FakeAssistant>(*server, *account);
		keychain = std::make_unique<orvelle::test::MemoryKeychain>();
		stateWrites->store(-1);
		makeService();
	}
	void stop() {
		service.reset();
		keychain.reset();
		assistant.reset();
		account.reset();
		server.reset();
	}
	// A new service over the same keychain (as after a restart).
	void makeService() {
		service.reset();
		service = std::make_unique<Tovik7Service>();
		OrvelleSessionStore::Backend backend = keychain->backend();
		const auto write = backend.write;
		backend.write = [write, left = stateWrites](const QString &key, const QByteArray &data) -> qint32 {
			if (key.startsWith("assistant-v1-") && !key.contains("-transport-")) {
				int allowed = left->load();
				while (allowed > 0 && !left->compare_exchange_weak(allowed, allowed - 1)) {
				}
				if (allowed == 0) return -25293; // the keychain refuses
			}
			return write(key, data);
		};
		Tovik7ServiceTestAccess::setKeychain(*service, backend);
		supervisor()->setIntervals(20, 40, 3600000);
		supervisor()->setApplicationState(Qt::ApplicationActive);
	}
	OrvelleSupervisor *supervisor() const {
		return qobject_cast<OrvelleSupervisor *>(service->getSupervisor());
	}
	void signIn() {
		Tovik7ServiceTestAccess::signIn(*service, account->loginDocument());
		service->setProperty("lineIdentity", account->sipIdentity);
	}
	// Signed in and opened: the saved state restored, the open conversation read, consent given.
	void open(bool consent = true) {
		signIn();
		QTRY_VERIFY2_WITH_TIMEOUT(supervisor()->isLoaded(), qPrintable(supervisor()->getError()),
		                          orvelle::test::waitLimit(5000));
		QTRY_VERIFY2_WITH_TIMEOUT(supervisor()->property("conversationReady").toBool(),
		                          qPrintable(supervisor()->getError()), orvelle::test::waitLimit(5000));
		if (consent && !supervisor()->hasConsent()) {
			supervisor()->allowAI(true);
			QTRY_VERIFY_WITH_TIMEOUT(supervisor()->hasConsent(), orvelle::test::waitLimit(5000));
		}
		settle();
	}
	// Until no request of the controller is on its way.
	void settle() {
		QTRY_VERIFY_WITH_TIMEOUT(!supervisor()->isBusy() && !supervisor()->isReading() &&
		                             !supervisor()->property("historyBusy").toBool() &&
		                             !supervisor()->property("acceptingMessage").toBool(),
		                         orvelle::test::waitLimit(5000));
	}
	// The keychain item of the account's saved state.
	QString stateKey() const {
		const QByteArray text = (QUrl(orvelle::test::FakeTovik7Account::apiBase()).toString() + '\n' +
		                         OrvelleSupervisorProtocol::actor(account->userId))
		                            .toUtf8();
		return "assistant-v1-" +
		       QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
	}
	// The saved state, as the keychain holds it.
	QJsonObject saved() const {
		return QJsonDocument::fromJson(keychain->item(stateKey())).object();
	}
	// Puts a saved state in the keychain before the controller opens.
	void save(const QJsonObject &record) {
		keychain->setItem(stateKey(), QJsonDocument(record).toJson(QJsonDocument::Compact));
	}
	// A saved state of the conversation, with consent; extra keys added.
	static QJsonObject record(const QString &conversation, const QJsonObject &extra = {}) {
		QJsonObject state{{"version", 2},
		                  {"conversationId", conversation},
		                  {"messages", QJsonArray()},
		                  {"consent", "orvelle-supervisor-1"}};
		for (auto it = extra.begin(); it != extra.end(); ++it)
			state.insert(it.key(), it.value());
		return state;
	}
	// A message as the service stores it, n seconds into 2026.
	static QJsonObject message(const QString &id, const QString &role, const QString &text, int second = 0) {
		return {{"id", id},
		        {"role", role},
		        {"parts", QJsonArray{QJsonObject{{"type", "text"}, {"text", text}}}},
		        {"metadata", QJsonObject{{"createdAt", QDateTime::fromSecsSinceEpoch(1767225600 + second, Qt::UTC)
		                                                   .toString(Qt::ISODateWithMs)}}}};
	}
	// An outbox entry of the conversation.
	static QJsonObject entry(const QString &conversation, int n, const QString &text) {
		QJsonObject user = message(uuidOf(5000 + n), "user", text);
		user.remove("metadata");
		return {{"conversationId", conversation},
		        {"requestId", uuidOf(6000 + n)},
		        {"message", user},
		        {"queuedAt", "2026-01-01T00:10:00.000Z"}};
	}
	// Opens on the conversation the service holds with these messages.
	void openOn(const QString &conversation, const QJsonArray &messages, bool consent = true) {
		assistant->messages.insert(conversation, messages);
		assistant->conversations.append(
		    {{"id", conversation}, {"title", "Open"}, {"channel", "text"}, {"updatedAt", "2026-01-01T00:00:00Z"}});
		save(record(conversation));
		open(consent);
	}
	void send(const QString &text) {
		supervisor()->setDraft(text);
		supervisor()->send();
	}
	int count(const QString &path) const {
		return server->count("POST", orvelle::test::FakeTovik7Account::apiPath("assistant/" + path));
	}
	QString path(const QString &path) const {
		return orvelle::test::FakeTovik7Account::apiPath("assistant/" + path);
	}
	QList<QVariantMap> rows() const {
		QList<QVariantMap> list;
		for (const QVariant &row : supervisor()->messageList()->rows())
			list << row.toMap();
		return list;
	}
	// "text: delivery state" of every row, in order.
	QStringList transcript() const {
		QStringList lines;
		for (const QVariantMap &row : rows())
			lines << row.value("text").toString() + ": " + row.value("deliveryState").toString();
		return lines;
	}
	// The queued entries' texts.
	QStringList outbox() const {
		QStringList texts;
		for (const QJsonValue &entry : supervisor()->getOutbox())
			texts << entry.toObject()
			             .value("message")
			             .toObject()
			             .value("parts")
			             .toArray()
			             .first()
			             .toObject()
			             .value("text")
			             .toString();
		return texts;
	}
};
