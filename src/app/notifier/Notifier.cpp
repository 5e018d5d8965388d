/*
 * Shows incoming calls and messages as small windows, one on each screen. The notify functions run
 * in the core thread, where they filter and gather plain values, then post to the UI thread, where
 * the show functions announce the event, honour do-not-disturb and build the windows.
 * createWindow() counts, places and wires each window; a timeout, the window's own signal or a
 * close event leads to deleteNotification(), which uncounts it once. mOpenWindows and
 * mInstanceCount belong to the UI thread and must change together.
 */
#include "Notifier.h"

#include "app/App.h"
#include "app/accessibility/AccessibilityHelper.h"
#include "app/utils/Utils.h"
#include "core/call/CallGui.h"
#include "core/chat/ChatGui.h"
#include "tool/TranslatedText.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <utility>

DEFINE_ABSTRACT_OBJECT(Notifier)

namespace {
// A window file shown for as long as the backends show the same type.
Notifier::Notification window(const char *filename, const AbstractNotificationBackend::Notification &shown) {
	return {QString::fromLatin1(filename), shown.timeout, shown.type};
}
} // namespace

// The keys double as indexes into mComponents, so types must stay numbered from 0 without gaps.
const QHash<int, Notifier::Notification> Notifier::Notifications = {
    {AbstractNotificationBackend::ReceivedMessage,
     window("NotificationReceivedMessage.qml", AbstractNotificationBackend::MessageNotification)},
    {AbstractNotificationBackend::ReceivedCall,
     window("NotificationReceivedCall.qml", AbstractNotificationBackend::CallNotification)},
};

const QString Notifier::NotificationsPath = QStringLiteral("qrc:/qt/qml/Kestrova/view/Control/Popup/Notification/");

namespace {
// Window property that receives the data map; what the window file must offer.
const char *const NotificationPropertyData = "notificationData";
// Dynamic properties of a window: its timer, the mark of a deletion under way, and the handle
// (CallGui or ChatGui) the window shows, kept alive as long as a window holds it.
const char *const NotificationPropertyTimer = "__timer";
const char *const NotificationPropertyValid = "__valid";
const char *const NotificationPropertyHandle = "__handle";

const TranslatedText NewCallAlert{QT_TRANSLATE_NOOP("App", "new_call_alert_accessible_name"), "New call from %1"};
const TranslatedText NewMessageAlert{QT_TRANSLATE_NOOP("App", "new_message_alert_accessible_name"),
                                     "New message on chatroom %1"};
const TranslatedText NewMessage{QT_TRANSLATE_NOOP("App", "new_chat_room_message"), "New message received!"};
const TranslatedText NewMessages{QT_TRANSLATE_NOOP("App", "new_chat_room_messages"), "New messages received !"};
const TranslatedText NewVoiceMessage{QT_TRANSLATE_NOOP("App", "new_voice_message"), "Voice message received!"};
const TranslatedText NewFileMessage{QT_TRANSLATE_NOOP("App", "new_file_message"), "File received!"};

QList<QWindow *> fullScreenWindows() {
	QList<QWindow *> windows;
	for (QWindow *window : QGuiApplication::topLevelWindows())
		if (window->visibility() == QWindow::FullScreen) windows.append(window);
	return windows;
}

// The hand-over from the core thread goes through the application object, which outlives the
// notifier; the closure finds out there whether the notifier is still alive.
template <class F> void postToUi(F &&fn) {
	ThreadHandoff::post(QCoreApplication::instance(), std::forward<F>(fn));
}
} // namespace

Notifier::Notifier(QQmlEngine *engine, const QString &notificationsPath)
    : QObject(engine), mEngine(engine), mNotificationsPath(notificationsPath) {
	Thread::mustBeInMainThread(getClassName());
	// One empty slot per type; componentFor() fills a slot the first time its type is shown.
	mComponents.resize(Notifications.size());
}

QQmlComponent *Notifier::componentFor(NotificationType type) {
	if (type < 0 || type >= mComponents.size() || !Notifications.contains(type)) return nullptr;
	// A reference into the list, so that the assignment below caches the component for later
	// calls.
	QQmlComponent *&component = mComponents[type];
	// Compiled synchronously: the first window shows within this call, like every later one.
	if (!component)
		component = new QQmlComponent(mEngine, QUrl(mNotificationsPath + Notifications[type].filename), this);
	// A component with errors stays cached: each later call logs them again and gives null, and
	// createWindow() then skips the window.
	if (component->isError()) {
		qWarning().noquote() << log().arg("Errors found in `Notification` component %1:").arg(type)
		                     << component->errors();
		return nullptr;
	}
	return component;
}

Notifier::~Notifier() {
	Thread::mustBeInMainThread("~Notifier");
}

void Notifier::setUiSource(const UiSource &source) {
	mUiSource = source;
}

int Notifier::getInstanceCount() const {
	return mInstanceCount;
}

bool Notifier::isDndEnabled() const {
	// Without a dndEnabled function notifications are shown.
	return mUiSource.dndEnabled && mUiSource.dndEnabled();
}

// Incoming call ------------------------------------------------------------------------------

void Notifier::notifyReceivedCall(const IncomingCall &call) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	// A call without account data is not filtered here; only an account that forbids notifications
	// stops it.
	if (call.account && !call.account->notificationsAllowed) {
		qInfo().noquote() << log().arg(
		    "Notifications have been disabled for this account - not creating a notification for incoming call");
		// Forwarding to voicemail happens only on this path, for an account whose notifications
		// are off.
		if (call.account->forwardToVoiceMailInDndPresence) {
			qInfo().noquote() << log().arg("Transferring call to voicemail");
			if (call.transferTo) call.transferTo(call.account->voicemailAddress);
		}
		return;
	}
	// Made here, in the core thread, before the hand-over; the UI thread only wraps it in a
	// CallGui.
	const QSharedPointer<CallCore> callCore = call.createCallCore ? call.createCallCore() : nullptr;
	// A conference subject wins over the caller's name whenever it is present, even if empty, and
	// the claimed name is then left blank.
	const QString displayName = call.conferenceSubject.value_or(call.remoteDisplayName);
	const QString claimedName = call.conferenceSubject ? QString() : call.remoteClaimedName;
	const QString remoteAddress = call.hideSipAddresses ? Utils::getUsername(call.remoteAddress) : call.remoteAddress;
	// Captures copies only, since call may be gone when the closure runs. The notifier is tested
	// in the UI thread, where it is destroyed, so it cannot vanish between the test and the use.
	postToUi([notifier = QPointer<Notifier>(this), callCore, displayName, claimedName, remoteAddress] {
		if (notifier) notifier->showCallNotification(callCore, displayName, claimedName, remoteAddress);
	});
}

void Notifier::showCallNotification(const QSharedPointer<CallCore> &call, const QString &displayName,
                                    const QString &claimedName, const QString &remoteAddress) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	qInfo().noquote() << log().arg("Display call notification");
	// Announced before the do-not-disturb test, so assistive technology hears of the call even
	// when no window follows.
	AccessibilityHelper::announceMessage(NewCallAlert.translated().arg(displayName));
	if (isDndEnabled()) return;
	// One handle is shared by the windows of all screens, and the CallGui is released when the
	// last holder lets go. The deleter matters because the last reference may drop while QML still
	// runs code on the object.
	QSharedPointer<QObject> handle(call ? new CallGui(call) : nullptr, &ThreadHandoff::deleteLater);
	QVariantMap data{{"displayName", displayName}, {"claimedName", claimedName}, {"remoteAddress", remoteAddress}};
	// The map carries a bare pointer; what keeps it valid is the handle passed beside it and
	// stored on each window.
	data["call"] = QVariant::fromValue(static_cast<CallGui *>(handle.get()));
	createNotification(AbstractNotificationBackend::ReceivedCall, data, handle);
}

// Received messages --------------------------------------------------------------------------

Notifier::MessagesOutcome Notifier::evaluateMessages(const ReceivedMessages &received) const {
	// Every early return below leaves notify unset, and the caller then does nothing at all.
	MessagesOutcome outcome;
	if (received.roomMuted || received.messages.isEmpty()) return outcome;
	// The sender and account checks need a receiving account; without one the messages go straight
	// on to the content.
	if (received.receiver) {
		if (received.senderIsCurrentAccount) {
			qDebug().noquote() << log().arg("sender is current account, return");
			return outcome;
		}
		if (!received.receiver->notificationsAllowed) {
			qInfo().noquote() << log().arg("Notifications have been disabled for this account - not creating a "
			                               "notification for incoming message");
			return outcome;
		}
	}

	auto describe = [&outcome](const ReceivedMessage &message) {
		outcome.senderName = message.senderName;
		outcome.senderAddress = message.senderAddress;
		// A file decides the text alone: the message's own texts are not added to it.
		if (message.hasFileTransfer) {
			outcome.text = (message.isVoiceRecording ? NewVoiceMessage : NewFileMessage).translated();
		} else {
			for (const QString &text : message.texts)
				outcome.text += text;
		}
		// The invitation text is a last resort, used when neither a file nor a text gave anything.
		if (outcome.text.isEmpty() && message.hasConferenceInvitation) outcome.text = message.invitationText;
	};

	// The content is shown only for a single message, and only when the settings allow it. Several
	// messages, or hidden content, take the generic text below.
	if (received.messages.size() == 1 && received.displayNotificationContent) {
		const ReceivedMessage &message = received.messages.first();
		if (message.read) return outcome;
		describe(message);
		if (outcome.text.isEmpty()) {
			qDebug().noquote() << log().arg("empty notif, return");
			return outcome;
		}
	} else {
		int unread = 0;
		for (const ReceivedMessage &message : received.messages) {
			if (message.read) continue;
			// The first unread message supplies the sender; the later ones are only counted.
			if (unread++ == 0) describe(message);
		}
		if (unread == 0) return outcome;
		// Replaces the text describe() put together. Of three messages with one already read, two
		// are unread: the plural text appears with the first unread one's sender.
		outcome.text = (unread == 1 ? NewMessage : NewMessages).translated();
	}
	outcome.notify = true;
	// An unknown do-not-disturb state counts as a reason for silence: the sound needs a known
	// state that is off.
	outcome.playSound = received.dndEnabled.has_value() && !*received.dndEnabled;
	return outcome;
}

void Notifier::notifyReceivedMessages(const ReceivedMessages &received) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const MessagesOutcome outcome = evaluateMessages(received);
	if (!outcome.notify) return;
	// The sound plays even when the chat turns out to be on display.
	if (outcome.playSound && received.playChatSound) received.playChatSound();
	// The factory is copied into the closure because it may be needed after this call has
	// returned, when the UI finds no chat for the room.
	postToUi([notifier = QPointer<Notifier>(this), roomId = received.roomId, outcome,
	          createChatCore = received.createChatCore] {
		if (notifier) notifier->onMessagesInUi(roomId, outcome, createChatCore);
	});
}

void Notifier::onMessagesInUi(const QString &roomId, const MessagesOutcome &outcome,
                              const std::function<QSharedPointer<ChatCore>()> &createChatCore) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	const QString currentChatId = mUiSource.currentChatId ? mUiSource.currentChatId() : QString();
	QQuickWindow *mainWindow = App::getInstance() ? App::getInstance()->getMainWindow() : nullptr;
	// Suppressed only when the user can be looking at this very chat: the room matches and the
	// main window is active. With the window in the background the notification is shown.
	if (!currentChatId.isEmpty() && mainWindow && mainWindow->isActive() && currentChatId == roomId) {
		qInfo().noquote() << log().arg("Chat is currently displayed in the view, do not show notification");
		return;
	}
	if (const auto chat = mUiSource.findChat ? mUiSource.findChat(roomId) : nullptr) {
		showMessageNotification(chat, outcome);
		return;
	}
	qWarning().noquote() << log().arg("chat was not found in chat list, create one");
	Thread *coreThread = App::getKestrovaThread();
	// With no means of making the chat the message is still shown, with an empty title and no chat
	// to open.
	if (!createChatCore || !coreThread) {
		showMessageNotification(nullptr, outcome);
		return;
	}
	// The chat's mirror is made in the core thread, then shown here.
	ThreadHandoff::post(coreThread->getThreadId(), [notifier = QPointer<Notifier>(this), createChatCore, outcome] {
		// Second leg of a trip from the UI thread to the core thread and back. The notifier
		// pointer is only carried along here and tested once the closure is back in the UI thread.
		const QSharedPointer<ChatCore> chat = createChatCore();
		postToUi([notifier, chat, outcome] {
			if (notifier) notifier->showMessageNotification(chat, outcome);
		});
	});
}

void Notifier::showMessageNotification(const QSharedPointer<ChatCore> &chat, const MessagesOutcome &outcome) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	const QString title = chat ? chat->getTitle() : QString();
	// As with calls, the announcement comes before the do-not-disturb test.
	AccessibilityHelper::announceMessage(NewMessageAlert.translated().arg(title));
	if (isDndEnabled()) return;
	QSharedPointer<QObject> handle(chat ? new ChatGui(chat) : nullptr, &ThreadHandoff::deleteLater);
	// What the window file reads as remoteAddress is the sender's name; the address itself is in
	// senderAddress. Without a chat the room fields are empty and isGroupChat is false.
	QVariantMap data{{"message", outcome.text},
	                 {"remoteAddress", outcome.senderName},
	                 {"senderAddress", outcome.senderAddress},
	                 {"chatRoomName", title},
	                 {"chatRoomAddress", chat ? chat->getChatRoomAddress() : QString()},
	                 {"avatarUri", chat ? chat->getAvatarUri() : QString()},
	                 {"isGroupChat", chat && chat->isGroupChat()}};
	data["chat"] = QVariant::fromValue(static_cast<ChatGui *>(handle.get()));
	createNotification(AbstractNotificationBackend::ReceivedMessage, data, handle);
}

// Windows ------------------------------------------------------------------------------------

bool Notifier::createNotification(NotificationType type, QVariantMap data) {
	return createNotification(type, data, nullptr);
}

bool Notifier::createNotification(NotificationType type, const QVariantMap &data,
                                  const QSharedPointer<QObject> &handle) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	qInfo().noquote() << log().arg("Create notification");
	// Counts windows, not notifications: with two screens one notification adds two.
	if (mInstanceCount >= MaxInstanceCount) {
		qWarning().noquote() << log().arg("Unable to create another notification.");
		return false;
	}
	const QList<QScreen *> screens = QGuiApplication::screens();
	// No screen means there is nothing to show, which is not reported as a refusal.
	if (screens.isEmpty()) return true;
	const QList<QWindow *> fullScreen = fullScreenWindows();
	for (QWindow *window : fullScreen)
		window->raise();
	// The handle reaches QML through the data map; without this the engine could take ownership
	// and collect an object the shared pointer still owns.
	if (handle) QQmlEngine::setObjectOwnership(handle.get(), QQmlEngine::CppOwnership);
	QQmlComponent *component = componentFor(type);
	for (QScreen *screen : screens)
		createWindow(component, type, data, handle, screen, !fullScreen.isEmpty());
	return true;
}

void Notifier::createWindow(QQmlComponent *component, NotificationType type, const QVariantMap &data,
                            const QSharedPointer<QObject> &handle, QScreen *screen, bool fullScreen) {
	// Counted before the window exists, so both failure paths below must take it back.
	++mInstanceCount;
	qInfo().noquote() << log().arg("Engine loading notification");
	QObject *object = component ? component->create() : nullptr;
	// A window that cannot be made is skipped: the program and its calls go on without it.
	if (!object) {
		qCritical().noquote() << log().arg("Notification window could not be created:")
		                      << (component ? component->errors() : QList<QQmlError>());
		--mInstanceCount;
		return;
	}
	auto *window = qobject_cast<QQuickWindow *>(object);
	if (!window) {
		qCritical().noquote() << log().arg("Notification file does not make a window:") << object;
		// The file made something other than a window; it has no other owner, so it is released
		// here.
		object->deleteLater();
		--mInstanceCount;
		return;
	}
	// The notifier alone decides when the window goes, through deleteNotification(), not the QML
	// garbage collector.
	QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
	window->setProperty(NotificationPropertyData, data);
	if (handle) window->setProperty(NotificationPropertyHandle, QVariant::fromValue(handle));
	window->setScreen(screen);
	// The window must not take focus, or a notification would interrupt typing elsewhere.
	window->setFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
	                 (fullScreen ? Qt::Tool : Qt::WindowStaysOnTopHint));

	// From seconds to the timer's milliseconds: 10 becomes 10000 for a message, 30 becomes 30000
	// for a call.
	const int displayTime = Notifications[type].timeout * 1000;

	// Placed before it joins mOpenWindows, or its own rectangle would count as taken.
	window->setPosition(placeOnScreen(screen, window->size()));
	mOpenWindows.append(window);
	// The window is the card and a transparent margin at the screen's corner: only the card takes
	// the pointer, a click on the margin reaches whatever lies under it.
	const auto maskToCard = [window] {
		// A window file without these properties gives 0 for both, which is an empty size, and the
		// mask is left alone. Fractions round up, so a 300.4 wide card keeps its last column.
		const QSizeF card(window->property("overriddenWidth").toReal(), window->property("overriddenHeight").toReal());
		if (!card.isEmpty()) window->setMask(QRegion(0, 0, qCeil(card.width()), qCeil(card.height())));
	};
	maskToCard();
	connect(window, &QWindow::widthChanged, window, maskToCard);
	connect(window, &QWindow::heightChanged, window, maskToCard);

	// Closing by the user or the window system (the window's closing signal has no public type).
	window->installEventFilter(this);
	connect(window, &QWindow::visibleChanged, window,
	        [this](bool visible) { qInfo().noquote() << log().arg("Notification visible changed") << visible; });
	connect(window, &QWindow::activeChanged, window,
	        [this, window] { qInfo().noquote() << log().arg("Notification active changed") << window->isActive(); });
	connect(window, &QWindow::visibilityChanged, window, [this](QWindow::Visibility visibility) {
		qInfo().noquote() << log().arg("Notification visibility changed") << visibility;
	});
	connect(window, &QWindow::widthChanged, window,
	        [this](int width) { qInfo().noquote() << log().arg("Notification width changed") << width; });
	connect(window, &QWindow::heightChanged, window,
	        [this](int height) { qInfo().noquote() << log().arg("Notification height changed") << height; });
	qInfo().noquote() << log().arg("Create notification:") << window;
	showNotification(window, displayTime);
}

void Notifier::showNotification(QQuickWindow *window, int timeout) {
	// A child of the window, so it dies with it and cannot fire for a window already deleted.
	auto *timer = new QTimer(window);
	timer->setSingleShot(true);
	timer->setInterval(timeout);
	window->setProperty(NotificationPropertyTimer, QVariant::fromValue(timer));
	window->hide();
	window->showNormal();
	qInfo().noquote() << log().arg("Notification visibility : visible =") << window->isVisible()
	                  << "visibility =" << window->visibility() << "size =" << window->width() << window->height();
	connect(timer, &QTimer::timeout, this,
	        [this, window] { deleteNotificationOnTimeout(QVariant::fromValue(window)); });
	// Connected by name because the signal is declared in the QML file and has no C++ type. The
	// window file must offer deleteNotification with one var argument.
	connect(window, SIGNAL(deleteNotification(QVariant)), this, SLOT(deleteNotification(QVariant)));
	timer->start();
}

bool Notifier::isNotificationWindow(const QObject *window) {
	// Set before the card shows, kept until it is deleted.
	return window && window->property(NotificationPropertyTimer).isValid();
}

// Only watches the close and lets it go on; the window is then deleted as well instead of staying
// hidden and counted.
bool Notifier::eventFilter(QObject *watched, QEvent *event) {
	if (event->type() == QEvent::Close && qobject_cast<QQuickWindow *>(watched)) {
		qDebug().noquote() << log().arg("closing notification");
		deleteNotification(QVariant::fromValue(watched));
	}
	return QObject::eventFilter(watched, event);
}

void Notifier::deleteNotificationOnTimeout(QVariant notification) {
	// Full-screen windows get the activation back when a notification times out; one closed in
	// another way skips this.
	for (QWindow *window : fullScreenWindows())
		window->requestActivate();
	deleteNotification(notification);
}

void Notifier::deleteNotification(QVariant notification) {
	QObject *window = notification.value<QObject *>();
	// Several paths can end the same window, such as a timeout followed by its close event. The
	// mark set below makes the first one win, so the count drops only once.
	if (!window || window->property(NotificationPropertyValid).isValid()) return;
	--mInstanceCount;
	qInfo().noquote() << log().arg("Delete notification:") << window << mInstanceCount;
	window->setProperty(NotificationPropertyValid, true);
	if (auto *timer = window->property(NotificationPropertyTimer).value<QTimer *>()) timer->stop();
	// Its room is free for the next window at once.
	mOpenWindows.removeAll(qobject_cast<QQuickWindow *>(window));
	// Deferred because the call may come from a signal or event of this very window, which must
	// survive until its handler returns.
	window->deleteLater();
}

void Notifier::deleteAllNotifications() {
	// The list is emptied before the windows go, so nothing that runs during their destruction
	// finds half-deleted entries in it.
	const auto windows = std::exchange(mOpenWindows, {});
	// Deleted at once, not later; a window that is already gone has a null pointer, which delete
	// ignores.
	for (const QPointer<QQuickWindow> &window : windows)
		delete window.data();
	mInstanceCount = 0;
}

QPoint Notifier::placeOnScreen(QScreen *screen, const QSize &size) const {
	const QRect available = screen->availableGeometry();
	// QRect::right() is the last column inside, hence the + 1: on a screen 1920 wide a 400 wide
	// window gets x = 1919 - 400 + 1 = 1520, flush with the edge.
	const int x = available.right() - size.width() + 1;
	// Candidate bottoms: the screen's, then the top of each open window there, lowest first. A
	// steady flow of notifications so stays within the few slots the window limit allows,
	// instead of climbing above windows long gone.
	QList<QRect> taken;
	QList<int> bottoms{available.bottom() + 1};
	for (const QPointer<QQuickWindow> &open : mOpenWindows) {
		// Windows already destroyed or on another screen take no room here.
		if (!open || open->screen() != screen) continue;
		taken.append(open->geometry());
		bottoms.append(open->y());
	}
	std::sort(bottoms.begin(), bottoms.end(), std::greater<int>());
	// With a bottom of 1080 and windows 120 high, the first lands at y 960 and the second at 840.
	// When the first one closes, 960 is free again and the next window goes there.
	for (const int bottom : bottoms) {
		const QRect candidate(QPoint(x, bottom - size.height()), size);
		const bool free = std::none_of(taken.cbegin(), taken.cend(),
		                               [&candidate](const QRect &rect) { return rect.intersects(candidate); });
		if (free) return candidate.topLeft();
	}
	// If every candidate is taken, the highest one is used despite the overlap. The list holds at
	// least the screen's bottom, so last() is valid.
	return {x, bottoms.last() - size.height()};
}
