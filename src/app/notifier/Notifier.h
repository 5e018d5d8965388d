// The program's own notification windows for an incoming call and for received chat messages:
// one frameless window per screen, stacked upwards from the bottom-right corner, closed by a
// timer, by the user or by the window itself.
//
// The telephony driver reads what the rules need in the core thread and hands it over as plain
// values (IncomingCall, ReceivedMessages); what belongs to the user interface (the chat on
// display, the main window, do-not-disturb) is read in the UI thread, where the windows are made.
#pragma once

#include "AbstractNotificationBackend.h"
#include "tool/AbstractObject.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSharedPointer>
#include <QSize>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

class CallCore;
class ChatCore;
class QQmlComponent;
class QQmlEngine;
class QQuickWindow;
class QScreen;

class Notifier : public QObject, public AbstractObject {
	Q_OBJECT
public:
	using NotificationType = AbstractNotificationBackend::NotificationType;

	struct Notification {
		QString filename;
		int timeout; // seconds
		int type;    // a NotificationType
	};
	static const QHash<int, Notification> Notifications;
	// Where the window files are, and the count of open windows at which requests are refused.
	static const QString NotificationsPath;
	static constexpr int MaxInstanceCount = 5;

	// Per-account rules, read in the core thread.
	struct AccountRules {
		bool notificationsAllowed = true;
		bool forwardToVoiceMailInDndPresence = false;
		QString voicemailAddress;
	};

	// An incoming call as read in the core thread, with the two things only the core thread can
	// do with it.
	struct IncomingCall {
		std::optional<AccountRules> account; // of the call's To address, when the core has one
		std::optional<QString> conferenceSubject;
		QString remoteDisplayName; // the party as ToolModel::getPartyName names it
		QString remoteClaimedName; // what it calls itself, shown beside (ToolModel::getClaimedName)
		QString remoteAddress;     // URI only
		bool hideSipAddresses = false;
		std::function<void(const QString &voicemailAddress)> transferTo;
		std::function<QSharedPointer<CallCore>()> createCallCore;
	};

	struct ReceivedMessage {
		bool read = false;
		QString senderName;
		QString senderAddress; // URI only: what the window finds the sender's contact by
		bool hasFileTransfer = false;
		bool isVoiceRecording = false;
		QStringList texts; // the text contents, in order
		bool hasConferenceInvitation = false;
		QString invitationText; // made from the first iCalendar content
	};

	// Messages received in one chat room, as read in the core thread.
	struct ReceivedMessages {
		bool roomMuted = false;
		QString roomId;
		QList<ReceivedMessage> messages;
		std::optional<AccountRules> receiver; // of the first message's To address
		// The first message's sender is the default account (both contact addresses known and equal).
		bool senderIsCurrentAccount = false;
		bool displayNotificationContent = true;
		std::optional<bool> dndEnabled; // the settings model's flag; nothing without settings
		std::function<void()> playChatSound;
		std::function<QSharedPointer<ChatCore>()> createChatCore;
	};

	// What the message rules decided.
	struct MessagesOutcome {
		bool notify = false;
		bool playSound = false;
		QString text;
		QString senderName;
		QString senderAddress;
	};

	// What is read of the user interface, in the UI thread. Unset functions read as "no chat on
	// display", "do-not-disturb off" and "chat not listed".
	struct UiSource {
		std::function<QString()> currentChatId;
		std::function<bool()> dndEnabled;
		std::function<QSharedPointer<ChatCore>(const QString &roomId)> findChat;
	};

	// UI thread. The window files under notificationsPath are compiled in engine on their first
	// notification, not here: the start and its first frame need none of them.
	explicit Notifier(QQmlEngine *engine, const QString &notificationsPath = NotificationsPath);
	~Notifier() override;

	void setUiSource(const UiSource &source);

	// Core thread. Virtual so that tests can stand in for the windows.
	virtual void notifyReceivedCall(const IncomingCall &call);
	virtual void notifyReceivedMessages(const ReceivedMessages &received);
	// The message rules alone, in the order they apply (any thread).
	MessagesOutcome evaluateMessages(const ReceivedMessages &received) const;

	// UI thread. False when the window limit is reached.
	bool createNotification(NotificationType type, QVariantMap data);
	void showNotification(QQuickWindow *window, int timeout);
	int getInstanceCount() const;
	// Whether the window is an alert card shown by a notifier, from its showing to its deletion.
	static bool isNotificationWindow(const QObject *window);

protected:
	bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
	void deleteNotificationOnTimeout(QVariant notification);
	void deleteNotification(QVariant notification);
	// Every open notification goes now: at the end, before the engine that runs their bindings.
	void deleteAllNotifications();

private:
	bool createNotification(NotificationType type, const QVariantMap &data, const QSharedPointer<QObject> &handle);
	void createWindow(QQmlComponent *component, NotificationType type, const QVariantMap &data,
	                  const QSharedPointer<QObject> &handle, QScreen *screen, bool fullScreen);
	void showCallNotification(const QSharedPointer<CallCore> &call, const QString &displayName,
	                          const QString &claimedName, const QString &remoteAddress);
	void showMessageNotification(const QSharedPointer<ChatCore> &chat, const MessagesOutcome &outcome);
	void onMessagesInUi(const QString &roomId, const MessagesOutcome &outcome,
	                    const std::function<QSharedPointer<ChatCore>()> &createChatCore);
	// Where a window of that height goes on the screen: the lowest place at its right edge that
	// no open notification window of that screen covers.
	QPoint placeOnScreen(QScreen *screen, const QSize &size) const;
	bool isDndEnabled() const;
	// The compiled window file of that type, compiled now on its first use; null when it does not
	// compile (reported on each use, the program going on without the window).
	QQmlComponent *componentFor(NotificationType type);

	QQmlEngine *mEngine = nullptr;
	QString mNotificationsPath;
	QList<QQmlComponent *> mComponents;
	// The windows shown and not yet being deleted.
	QList<QPointer<QQuickWindow>> mOpenWindows;
	int mInstanceCount = 0;
	UiSource mUiSource;
	DECLARE_ABSTRACT_OBJECT
};
