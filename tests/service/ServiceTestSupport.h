// Shared pieces of the service tests: a look inside Tovik7Service and recorders of its callbacks.
#pragma once

#include "service/OrvelleSessionStore.h"
#include "service/Tovik7Assistant.h"
#include "service/Tovik7Service.h"

#include "WaitLimit.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTest>

struct Tovik7ServiceTestAccess {
	static QJsonObject &session(Tovik7Service &service) {
		return service.mSession;
	}
	static const auto &reactionCache(const Tovik7Service &service) {
		return service.mReactionCache;
	}
	static QNetworkAccessManager &network(Tovik7Service &service) {
		return service.mNetwork;
	}
	static OrvelleSessionRefresh &refresh(Tovik7Service &service) {
		return service.mSessionRefresh;
	}
	static void setClock(Tovik7Service &service, Tovik7Service::Clock clock) {
		service.mNow = std::move(clock);
	}
	static void tickCountdown(Tovik7Service &service) {
		service.countdownTick();
	}
	static const QTimer &countdownTimer(Tovik7Service &service) {
		return service.mCountdownTimer;
	}
	// Signed in with the login document (its enrollment URL aside), without the line.
	static void signIn(Tovik7Service &service, QJsonObject document) {
		document.remove("enrollment_url");
		service.mSession = document;
		service.mSignedIn = true;
	}
	static QWebSocket &socket(Tovik7Service &service) {
		return service.socket();
	}
	static const OrvelleChatSocketHealth &health(Tovik7Service &service) {
		service.socket();
		return *service.mSocketHealth;
	}
	// The messaging channel as it is, without making it.
	static const QWebSocket *existingSocket(const Tovik7Service &service) {
		return service.mSocket.get();
	}
	static QTimer &reconnectTimer(Tovik7Service &service) {
		return service.mReconnectTimer;
	}
	static int reconnectDelay(Tovik7Service &service) {
		return service.mReconnectDelay;
	}
	// Runs while the connection has not lasted long enough to start the waits again from the first.
	static QTimer &reconnectSettleTimer(Tovik7Service &service) {
		return service.mReconnectSettleTimer;
	}
	static void setRpcTimeout(Tovik7Service &service, int ms) {
		service.mRpcTimeoutMs = ms;
	}
	static int pending(Tovik7Service &service) {
		return int(service.mPending.size());
	}
	static QString &chatToken(Tovik7Service &service) {
		return service.mChatToken;
	}
	static const QSet<QString> &hiddenConversations(Tovik7Service &service) {
		return service.mHiddenConversations;
	}
	// As a removal the server confirmed leaves it, before the change that tells the pages.
	static void hideConversation(Tovik7Service &service, const QString &key) {
		service.mHiddenConversations.insert(key);
	}
	// The socket's handlers, called as the socket would.
	static void socketConnected(Tovik7Service &service) {
		service.onSocketConnected();
	}
	static void socketDisconnected(Tovik7Service &service) {
		service.onSocketDisconnected();
	}
	static void socketError(Tovik7Service &service) {
		service.onSocketError();
	}
	static QSet<QString> &hiddenMessageKeys(Tovik7Service &service) {
		return service.mHiddenMessageKeys;
	}
	static void setApplicationActive(Tovik7Service &service, bool active) {
		service.mApplicationActive = [active] { return active; };
	}
	// Every chat notification the service shows, as {channel, target, title, id}.
	static void recordNotifications(Tovik7Service &service, QList<QStringList> &shown) {
		service.mChatNotifier = [&shown](const QString &channel, const QString &target, const QString &title,
		                                 const QString &id) {
			shown << QStringList{channel, target, title, id};
		};
	}
	// Chat notifications only counted: a long burst's would fill a list.
	static void countNotifications(Tovik7Service &service, int &count) {
		service.mChatNotifier = [&count](const QString &, const QString &, const QString &, const QString &) {
			++count;
		};
	}
	// Any text as the socket would hand it over, handled now.
	static void text(Tovik7Service &service, const QString &text) {
		service.socketText(text);
	}
	// Any text as the socket hands it over, and the frames in hand after it handled to their end.
	static void textToTheEnd(Tovik7Service &service, const QString &text) {
		service.socketFrame(text);
		while (service.mFramesScheduled)
			service.drainFrames();
	}
	// A frame as the socket would hand it over.
	static void frame(Tovik7Service &service, const QJsonObject &frame) {
		service.socketText(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
	}
	// A frame as the socket hands it over: handled in the slices of the event loop.
	static void socketFrame(Tovik7Service &service, const QJsonObject &frame) {
		service.socketFrame(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
	}
	static qsizetype roomCount(Tovik7Service &service) {
		return service.mRoomList.size();
	}
	static const QVariantList &roomList(Tovik7Service &service) {
		return service.mRoomList;
	}
	// What the service keeps of SMS records, and the open conversation's messages as stored.
	static const Tovik7SmsState &smsState(const Tovik7Service &service) {
		return service.mSmsState;
	}
	static const QVariantList &storedMessages(const Tovik7Service &service) {
		return service.mMessages;
	}
	// Users whose presence updates wait for the snapshot under way.
	static qsizetype presenceQueued(Tovik7Service &service) {
		return service.mPresenceQueue.size();
	}
	static int presenceUsers(Tovik7Service &service) {
		return int(service.mTeamState.size());
	}
	// What the service keeps of presence, and of the updates waiting for the snapshot under way.
	static const Tovik7TeamState &teamState(const Tovik7Service &service) {
		return service.mTeamState;
	}
	static const Tovik7TeamState &presenceQueue(const Tovik7Service &service) {
		return service.mPresenceQueue;
	}
	static int typingKept() {
		return int(Tovik7Service::TypingKept);
	}
	static int typingCount(Tovik7Service &service) {
		return service.mTyping.size();
	}
	static void setFrameSlice(Tovik7Service &service, int ms) {
		service.mFrameSliceMs = ms;
	}
	static void sweepTyping(Tovik7Service &service) {
		service.sweepTyping();
	}
	static const QTimer &typingTimer(Tovik7Service &service) {
		return service.mTypingTimer;
	}
	static const QTimer &reloadTimer(Tovik7Service &service) {
		return service.mDirectoryTimer;
	}
	static Tovik7Assistant &assistant(Tovik7Service &service) {
		return *service.mAssistant;
	}
	// The SMS a send waits for, and its completion.
	static void awaitSms(Tovik7Service &service, const QString &id, std::function<void(bool)> done) {
		service.mAwaitedSms = id;
		service.mSmsCompletion = std::move(done);
	}
	// The keychain behind the service's session store (made anew over backend).
	static void setKeychain(Tovik7Service &service, OrvelleSessionStore::Backend backend) {
		delete service.mSessionStore;
		service.mSessionStore = new OrvelleSessionStore(std::move(backend), &service);
	}
	static QTimer &restoreTimer(Tovik7Service &service) {
		return service.mRestoreTimer;
	}
	static bool remembers(Tovik7Service &service) {
		return service.mRemember;
	}
	static void setRemember(Tovik7Service &service, bool remember) {
		service.mRemember = remember;
	}
	static bool restoring(Tovik7Service &service) {
		return service.mRestoring;
	}
	// Waits until the keychain jobs queued so far have completed.
	static bool syncKeychain(Tovik7Service &service) {
		bool done = false;
		service.mSessionStore->read("sync", [&done](const OrvelleSessionStore::ReadResult &) { done = true; });
		return QTest::qWaitFor([&done] { return done; }, orvelle::test::waitLimit(5000));
	}
	static quint32 sendGeneration(Tovik7Service &service) {
		return service.mSendGeneration;
	}
	// The whole download's limit.
	static void setDownloadLimit(Tovik7Service &service, int ms) {
		service.mDownloadLimitMs = ms;
	}
	static QNetworkReply *activeTransfer(Tovik7Service &service) {
		return service.mActiveTransfer;
	}
	// Who runs the delayed steps of a send (the SMS wait, the receipt looks).
	static void setSendDelay(Tovik7Service &service, Tovik7Service::Delay delay) {
		service.mSendDelay = std::move(delay);
	}
	// Replies still running or not yet deleted.
	static QList<QNetworkReply *> replies(Tovik7Service &service) {
		return service.mNetwork.findChildren<QNetworkReply *>();
	}
	// What an event calls for is done: no reload due, no request or reply open.
	static bool settled(Tovik7Service &service) {
		return !service.mDirectoryTimer.isActive() && service.mPending.isEmpty() && replies(service).isEmpty();
	}
};

namespace orvelle::test {

// What a status callback received, and how often it ran.
struct HttpOutcome {
	int calls = 0;
	int status = -1;
	QByteArray body;

	Tovik7Service::HttpDone recorder() {
		return [this](int s, const QByteArray &b) {
			++calls;
			status = s;
			body = b;
		};
	}
};

} // namespace orvelle::test
