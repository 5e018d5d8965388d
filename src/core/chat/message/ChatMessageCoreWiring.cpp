// The joints between a chat message mirror and its model: the mirror's requests run on the model
// in the core thread; the model's events, with what they need read of the message there, reach
// the mirror's setters in the UI thread. Every hand-over goes through the bridge, so an event or
// a request whose other end is gone is dropped.
#include "ChatMessageCore.h"

#include "core/chat/ChatCore.h"
#include "core/chat/ChatList.h"
#include "core/chat/event/EventLogCore.h"
#include "core/chat/message/content/ChatMessageContentCore.h"
#include "core/host/CoreHost.h"
#include "model/chat/ChatMessageModel.h"
#include "model/tool/ToolModel.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQuickWindow>
#include <kestrova/chat_message.h>
#include <kestrova/chat_room.h>
#include <kestrova/content.h>

namespace {
// Both texts are translated at the moment the popup is shown, in the UI thread.
const TranslatedText DeletedTitle{QT_TRANSLATE_NOOP("ChatMessageCore", "info_toast_deleted_title"), "Deleted",
                                  "ChatMessageCore"};
const TranslatedText DeletedText{QT_TRANSLATE_NOOP("ChatMessageCore", "info_toast_deleted_message"),
                                 "The message has been deleted", "ChatMessageCore"};

using Bridge = SafeConnection<ChatMessageCore, ChatMessageModel>;
using WeakBridge = QWeakPointer<Bridge>;
using MessagePtr = std::shared_ptr<kestrova::ChatMessage>;
using ContentPtr = std::shared_ptr<kestrova::Content>;

// UI thread: the open conversation of that room shows the entry.
void insertIntoHistory(const QString &chatId, const QSharedPointer<EventLogCore> &entry) {
	CoreHost *app = CoreHost::get();
	// The list may not exist, or may hold no conversation with that id; nothing is emitted then.
	const auto chats = app ? app->getChatList() : nullptr;
	if (const auto chat = chats ? chats->findChatById(chatId) : nullptr) emit chat->eventsInserted({entry});
}
} // namespace

// Runs while the mirror is still in the core thread. The bridge has to exist before the two
// connect steps, since each takes its own weak copy of it.
void ChatMessageCore::setSelf(const QSharedPointer<ChatMessageCore> &me) {
	if (!mChatMessageModel) return; // a mirror of no message never changes
	mBridge = Bridge::create(me, mChatMessageModel);
	connectRequests();
	connectEvents();
}

void ChatMessageCore::connectRequests() {
	// Weak, because the handlers live as long as their connections: a strong pointer in them would
	// keep the bridge alive after the mirror has let go of it.
	const WeakBridge bridge = mBridge;
	ChatMessageModel *model = mChatMessageModel.get();
	// Direct, so a handler runs in the thread that emits the request, and toModel() alone makes
	// the change of thread. The model is only the context that ends the connection when it is
	// destroyed.
	auto on = [this, model](auto signal, auto handler) { connect(this, signal, model, handler, Qt::DirectConnection); };
	on(&ChatMessageCore::lDelete,
	   [bridge] { Bridge::toModel(bridge, [](ChatMessageModel &m) { m.deleteMessageFromChatRoom(true); }); });
	on(&ChatMessageCore::lRetract,
	   [bridge] { Bridge::toModel(bridge, [](ChatMessageModel &m) { m.retractMessageFromChatRoom(); }); });
	// The one request that does not go straight to the model: the window has to be looked at in
	// the UI thread first. Capturing this is enough, as the connection ends with the mirror that
	// emits it.
	on(&ChatMessageCore::lMarkAsRead, [this] { markAsReadWhenActive(); });
	on(&ChatMessageCore::lSendReaction, [bridge](const QString &reaction) {
		Bridge::toModel(bridge, [reaction](ChatMessageModel &m) { m.sendReaction(reaction); });
	});
	on(&ChatMessageCore::lRemoveReaction,
	   [bridge] { Bridge::toModel(bridge, [](ChatMessageModel &m) { m.removeReaction(); }); });
	on(&ChatMessageCore::lSend, [bridge](bool firstTime) {
		Bridge::toModel(bridge, [firstTime](ChatMessageModel &m) {
			m.send();
			// A repeated send stops here, so the conversation is not given the same entry twice.
			if (!firstTime) return;
			// The conversation shows a message the user sends at once, before any report.
			const auto room = m.mMonitor->getChatRoom();
			const auto event = m.mMonitor->getEventLog();
			// The message has been handed to send() by now; without a room or an event log entry
			// only the insertion into the open conversation is dropped.
			if (!room || !event) return;
			// The entry and the room's identifier are made here, in the core thread. Only the
			// finished entry and a plain string cross over, so the UI side never touches the room.
			const auto entry = EventLogCore::create(event, room);
			const QString chatId = UtilsBase::coreStringToAppString(room->getIdentifier());
			ThreadHandoff::post(QCoreApplication::instance(), [chatId, entry] { insertIntoHistory(chatId, entry); });
		});
	});
}

void ChatMessageCore::markAsReadWhenActive() {
	const WeakBridge bridge = mBridge;
	const auto mark = [bridge] { Bridge::toModel(bridge, [](ChatMessageModel &m) { m.markAsRead(); }); };
	QQuickWindow *window = UtilsBase::getMainWindow();
	if (!window) return; // nothing shows the message
	if (window->isActive()) return mark();
	// Several requests while the window is inactive mark the message once, when it activates.
	connect(window, &QWindow::activeChanged, this, [this, window, mark] {
		// The signal also fires when the window loses focus.
		if (!window->isActive()) return;
		// Without naming a slot, this removes every wait this mirror has on the window, including
		// those left by earlier requests.
		disconnect(window, &QWindow::activeChanged, this, nullptr);
		mark();
	});
}

void ChatMessageCore::connectEvents() {
	const WeakBridge bridge = mBridge;
	ChatMessageModel *model = mChatMessageModel.get();
	// Direct again, here for the reading: a queued handler would run in the mirror's thread and
	// read the message there. Each handler copies what it needs into locals first, and the
	// function given to toCore() works on those copies.
	auto on = [this, model](auto signal, auto handler) { connect(model, signal, this, handler, Qt::DirectConnection); };
	auto toCore = [bridge](std::function<void(ChatMessageCore &)> fn) { Bridge::toCore(bridge, std::move(fn)); };

	// The popup appears only for a deletion by the user, but deleted() is emitted in both cases.
	on(&ChatMessageModel::messageDeleted, [toCore](bool deletedByUser) {
		toCore([deletedByUser](ChatMessageCore &core) {
			if (deletedByUser)
				UtilsBase::showInformationPopup(DeletedTitle.translated(), DeletedText.translated(), true);
			emit core.deleted();
		});
	});
	on(&ChatMessageModel::messageRead, [toCore](const MessagePtr &message) {
		const bool read = message->isRead();
		toCore([read](ChatMessageCore &core) { core.setIsRead(read); });
	});
	// The whole list is read anew instead of adding one entry, so a changed reaction cannot leave
	// its old one behind. setReactions() comes second and always emits, which brings the groups up
	// to date even when the own reaction is unchanged.
	on(&ChatMessageModel::newMessageReaction, [toCore](const MessagePtr &message, const auto &) {
		const QString own = readOwnReaction(message);
		const QList<Reaction> reactions = readReactions(message);
		toCore([own, reactions](ChatMessageCore &core) {
			core.setOwnReaction(own);
			core.setReactions(reactions);
		});
	});
	on(&ChatMessageModel::reactionRemoved,
	   [toCore](const MessagePtr &message, const std::shared_ptr<const kestrova::Address> &address) {
		   const QString own = readOwnReaction(message);
		   // Put through the same cleaning as the addresses in the list, because removeReaction()
		   // compares exact text.
		   const QString sender = reactionAddress(address);
		   toCore([own, sender](ChatMessageCore &core) {
			   core.removeReaction(sender);
			   core.setOwnReaction(own);
		   });
	   });
	// The state is the one the event carries, not one asked of the message later. Reports are set
	// before the state, so whatever reacts to messageStateChanged() already finds the new reports.
	on(&ChatMessageModel::msgStateChanged, [toCore](const MessagePtr &message, kestrova::ChatMessage::State state) {
		const QList<ImdnStatus> reports = computeDeliveryStatus(message);
		const auto converted = KestrovaEnums::fromKestrova(state);
		const QDateTime time = QDateTime::fromSecsSinceEpoch(qint64(message->getTime()));
		toCore([reports, converted, time](ChatMessageCore &core) {
			core.setImdnStatusList(reports);
			core.setMessageState(converted);
			core.setTimestamp(time);
		});
	});
	// Transfers reach the mirror of the same content object: two files of one name are two
	// mirrors.
	on(&ChatMessageModel::fileTransferProgressIndication,
	   [toCore](const MessagePtr &, const ContentPtr &content, size_t offset, size_t) {
		   // The captured shared pointer keeps the content alive until the comparison is done, so
		   // its address cannot meanwhile belong to another object. A content without a mirror
		   // here is passed over.
		   toCore([content, offset](ChatMessageCore &core) {
			   if (const auto mirror = core.findContent(content.get())) mirror->setFileOffset(offset);
		   });
	   });
	on(&ChatMessageModel::fileTransferTerminated, [toCore](const MessagePtr &, const ContentPtr &content) {
		toCore([content](ChatMessageCore &core) {
			if (const auto mirror = core.findContent(content.get())) mirror->setWasDownloaded(true);
		});
	});
	const QString prefix = log(); // the handlers run in the core thread: no reading of the mirror there
	on(&ChatMessageModel::fileTransferRecv, [prefix] { qInfo().noquote() << prefix.arg("transfer received"); });
	on(&ChatMessageModel::fileTransferSend, [prefix] { qInfo().noquote() << prefix.arg("transfer send"); });
	on(&ChatMessageModel::fileTransferSendChunk, [prefix] { qInfo().noquote() << prefix.arg("transfer send chunk"); });
	// A participant's report can change without a change of the message's own state, so only the
	// list is replaced.
	on(&ChatMessageModel::participantImdnStateChanged, [toCore](const MessagePtr &message, const auto &) {
		const QList<ImdnStatus> reports = computeDeliveryStatus(message);
		toCore([reports](ChatMessageCore &core) { core.setImdnStatusList(reports); });
	});
	on(&ChatMessageModel::ephemeralMessageTimeUpdated, [toCore](const MessagePtr &, int expireTime) {
		// The event brings an absolute time in epoch seconds, and the mirror stores the seconds
		// left: at 1000, an expiry of 1060 gives 60. A time already past gives a negative number.
		const int left = int(QDateTime::currentDateTime().secsTo(QDateTime::fromSecsSinceEpoch(expireTime)));
		toCore([left](ChatMessageCore &core) { core.setEphemeralDuration(left); });
	});
	on(&ChatMessageModel::retracted, [toCore](const MessagePtr &message) {
		// Read after the retraction, so this is the text that now stands for the message. It is
		// set before the flag, and bindings on isRetracted find it in place.
		const QString notice = ToolModel::getMessageFromMessage(message);
		toCore([notice](ChatMessageCore &core) {
			core.setText(notice);
			core.setRetracted();
		});
	});
	on(&ChatMessageModel::contentEdited, [toCore] {
		toCore([](ChatMessageCore &core) {
			// The flag has no setter and is written directly. edited() follows at every edit, also
			// when the flag was already true.
			core.mIsEdited = true;
			emit core.edited();
		});
	});
}
