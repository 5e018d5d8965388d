// A connected Tovik7Service for the sending tests: an in-memory keychain, the object store for
// uploads, one approved SMS sending number, delayed steps kept for the test to run, and the
// messageSent signals received.
#pragma once

#include "ChatServiceFixture.h"
#include "FakeObjectStore.h"
#include "service/OrvelleTeamMessage.h"
#include "tool/Paths.h"

#include "WaitLimit.h"
#include <QtTest>

namespace orvelle::test {

struct SendFixture : ChatServiceFixture {
	static constexpr char Sender[] = "15550100199";
	static constexpr char Party[] = "15550100123";
	static constexpr char Link[] = "https://files.tovik7.example/get/earlier.png";

	struct Delayed {
		int ms;
		std::function<void()> step;
	};
	std::unique_ptr<FakeObjectStore> mStore;
	std::unique_ptr<QTemporaryDir> mFolder;
	QList<Delayed> mDelays;
	// messageSent as {target, sms, text}.
	QList<QVariantList> mSent;
	QStringList mStatuses;

	void startSend() {
		startFixture();
		mStore = std::make_unique<FakeObjectStore>(*mServer, *mChat);
		mFolder = std::make_unique<QTemporaryDir>();
		mDelays.clear();
		mSent.clear();
		mStatuses.clear();
		mChat->onResult("getSmsSenders", QJsonArray{QJsonObject{{"senderId", Sender}}});
		// Accepted; the delivery status comes later, as the test pushes it.
		mChat->onResult("sendSmsMessage", true);
		prepareService();
		connectChat();
		QTRY_COMPARE_WITH_TIMEOUT(read("senders").toList().size(), 1, waitLimit(5000));
	}
	void stopSend() {
		stopFixture();
		mStore.reset();
		mFolder.reset();
	}
	// Delayed steps and signals recorded; again after a restart.
	void prepareService() {
		Tovik7ServiceTestAccess::setSendDelay(*mService, [this](int ms, std::function<void()> step) {
			mDelays << Delayed{ms, std::move(step)};
		});
		QObject::connect(mService.get(), &Tovik7Service::messageSent, mService.get(),
		                 [this](const QString &target, bool sms, const QString &text) {
			                 mSent << QVariantList{target, sms, text};
		                 });
		QObject::connect(mService.get(), &Tovik7Service::changed, mService.get(), [this] {
			const QString status = read("uploadStatus").toString();
			if (mStatuses.value(mStatuses.size() - 1) != status) mStatuses << status;
		});
	}

	// The channel closed by the server and its loss handled, without the automatic reconnection.
	// The socket leaves Connected (closing handshake) before it reports the disconnection: waiting
	// for `connected` alone would go on before the service has noticed anything.
	void dropConnection() {
		QSignalSpy lost(&Tovik7ServiceTestAccess::socket(*mService), &QWebSocket::disconnected);
		mChat->closeAll();
		// The service's own handler was connected first, so it has run once the spy records.
		QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, waitLimit(5000));
		QVERIFY(!read("connected").toBool());
		Tovik7ServiceTestAccess::reconnectTimer(*mService).stop();
	}
	void reconnect() {
		mService->bootstrap();
		QTRY_VERIFY_WITH_TIMEOUT(read("connected").toBool(), waitLimit(5000));
	}
	QString error() const {
		return read("error").toString();
	}
	QVariantMap pending() const {
		return read("pendingTeamMessage").toMap();
	}
	QString key(const QString &room) const {
		return mService->teamMessageKey(room);
	}
	QList<int> delays() const {
		QList<int> result;
		for (const Delayed &delayed : mDelays)
			result << delayed.ms;
		return result;
	}
	void runDelay(int index) {
		const std::function<void()> step = mDelays.at(index).step;
		step();
	}
	QJsonArray lastParams(const char *method) const {
		return mChat->calls(method).last().value("params").toArray();
	}

	QUrl file(const QString &name, const QByteArray &bytes = "bytes") const {
		QFile file(mFolder->filePath(name));
		if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(name));
		file.write(bytes);
		return QUrl::fromLocalFile(file.fileName());
	}
	QUrl sizedFile(const QString &name, qint64 size) const {
		QFile file(mFolder->filePath(name));
		if (!file.open(QIODevice::WriteOnly) || !file.resize(size)) qFatal("cannot size %s", qPrintable(name));
		return QUrl::fromLocalFile(file.fileName());
	}
	// A recorded voice message, deleted once its message is confirmed.
	QUrl voiceDraft() const {
		const QUrl url = mService->voiceRecordingFile();
		QFile file(url.toLocalFile());
		if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the voice draft");
		file.write("voice");
		return url;
	}

	// The team room open, once the keychain was asked for its saved record.
	void openTeamRoom(const QString &room) {
		const qsizetype reads = mKeychain->calls().count("R:" + key(room));
		mService->openRoom(room, "Team");
		QTRY_COMPARE_WITH_TIMEOUT(mKeychain->calls().count("R:" + key(room)), reads + 1, waitLimit(5000));
	}
	void openSmsParty() {
		mService->openSms(Party);
	}
	// A record as the service writes it.
	static QJsonObject record(const QString &room, const QString &from = "u-42") {
		return {{"id", "0b0c5a3e-5f1e-4d55-9d7a-2f3b7c1c9a10"},
		        {"room", room},
		        {"from", from},
		        {"msg", "saved text"},
		        {"files", QJsonArray{Link}},
		        {"localFiles", QJsonArray{}}};
	}
	void saveRecord(const QString &room, const QByteArray &json) {
		mKeychain->setItem(key(room), json);
	}
	// The server shows every team message back as it was sent.
	void echoTeamMessages() {
		mChat->on("sendChatMessageVerified", [](const QJsonObject &request) {
			const QJsonArray params = request.value("params").toArray();
			const QJsonObject message{
			    {"id", params[3]}, {"room", params[0]}, {"msg", params[1]}, {"files", params[2]}, {"from", "u-42"}};
			return std::optional<QJsonObject>(QJsonObject{{"result", QJsonObject{{"message", message}}}});
		});
	}
};

} // namespace orvelle::test
