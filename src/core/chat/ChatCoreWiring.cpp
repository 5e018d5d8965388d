// How a chat-room mirror is joined to its model: the requests of QML posted to the core thread
// (and the answers brought back), the room's reports read in the core thread and applied in the
// UI thread, and the contact changes that rename a conversation. Every handler holds the bridge
// weakly and works on values it copied: none reads the mirror in the core thread.
#include "ChatCore.h"

#include "core/chat/event/EventLogCore.h"
#include "core/chat/message/ChatMessageCore.h"
#include "core/chat/message/ChatMessageGui.h"
#include "core/chat/message/content/ChatMessageContentCore.h"
#include "core/chat/message/content/ChatMessageContentGui.h"
#include "core/participant/ParticipantCore.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"
#include "tool/ValueChange.h"

#include <QDebug>
#include <QQuickWindow>
#include <kestrova/address.h>
#include <kestrova/chat_message.h>
#include <kestrova/chat_room.h>
#include <kestrova/event_log.h>
#include <kestrova/participant.h>

namespace {
// Resolved by translated() only when the popup is shown, in the UI thread. The macro itself just
// marks the key for the translation tools and leaves it unchanged.
const TranslatedText DeletedTitle{QT_TRANSLATE_NOOP("ChatCore", "info_toast_deleted_title"), "Deleted", "ChatCore"};
const TranslatedText HistoryDeletedText{QT_TRANSLATE_NOOP("ChatCore", "info_toast_deleted_message_history"),
                                        "Message history has been deleted", "ChatCore"};

using Bridge = ChatCore::Bridge;
using WeakBridge = QWeakPointer<Bridge>;
using RoomPtr = std::shared_ptr<kestrova::ChatRoom>;
using EventPtr = std::shared_ptr<const kestrova::EventLog>;
using ParticipantList = QList<QSharedPointer<ParticipantCore>>;

// Reads the room, so it belongs to the core thread. The room must not be null; a room that has no
// participant for the local user counts as not administered.
bool isAdmin(const RoomPtr &room) {
	const auto me = room->getMe();
	return me && me->isAdmin();
}
} // namespace

// Needs the shared pointer of the finished mirror, so it cannot be part of construction. The
// bridge must exist before the three connect steps: each copies mBridge into a weak pointer, and a
// copy taken earlier would stay null and its handlers would reach nobody.
void ChatCore::setSelf(const QSharedPointer<ChatCore> &me) {
	if (!mChatModel) return; // a mirror of no room never changes
	mBridge = Bridge::create(me, mChatModel);
	connectRequests();
	connectReactions();
	connectContacts(me);
}

// Requests ----------------------------------------------------------------------------------------

void ChatCore::connectRequests() {
	const WeakBridge bridge = mBridge;
	// Serves as the context object of the connections below, which therefore end when the model is
	// destroyed.
	ChatModel *model = mChatModel.get();
	// A direct connection runs the handler in the thread that emits the request, so the arguments
	// and mLastMessage are read on the mirror's side. The automatic mode would follow the thread
	// of the model instead. Crossing to the core thread is left to post.
	auto on = [this, model](auto signal, auto handler) { connect(this, signal, model, handler, Qt::DirectConnection); };
	auto post = [bridge](std::function<void(ChatModel &)> fn) { Bridge::toModel(bridge, std::move(fn)); };
	const QString prefix = log();
	// Core thread: the sent message's entry joins the open conversation.
	const auto sendAndInsert = [bridge, prefix](const std::shared_ptr<kestrova::ChatMessage> &message,
	                                            const RoomPtr &room) {
		// Callers pass the model's result straight in, so a message that could not be created ends
		// here.
		if (!message) return;
		message->send();
		// The message has already been sent at this point. Without an event log it still goes out,
		// and only its insertion into the open conversation is skipped.
		const auto event = message->getEventLog();
		if (!event) {
			qWarning().noquote() << prefix.arg("associated event log is null, do not add");
			return;
		}
		// Built here because it reads the event and the room; the UI thread receives just the
		// finished entry.
		const auto entry = EventLogCore::create(event, room);
		Bridge::toCore(bridge, [entry](ChatCore &core) { emit core.eventsInserted({entry}); });
	};

	on(&ChatCore::lDeleteHistory, [post] { post([](ChatModel &m) { m.deleteHistory(); }); });
	// The handle is unwrapped at once, in the emitting thread, because QML may drop it before the
	// post runs. mMonitor is read later, inside the post.
	on(&ChatCore::lDeleteMessage, [post](ChatMessageGui *message) {
		const auto mirror = message ? message->getCore() : nullptr;
		const auto messageModel = mirror ? mirror->getModel() : nullptr;
		if (!messageModel) return;
		post([messageModel](ChatModel &m) { m.deleteMessage(messageModel->mMonitor); });
	});
	on(&ChatCore::lLeave, [post] { post([](ChatModel &m) { m.leave(); }); });
	// A round trip: the count is read in the core thread and set in the UI thread. With 3 unread
	// messages, the second hop carries the number 3 and never looks at the model.
	on(&ChatCore::lUpdateUnreadCount, [post, bridge] {
		post([bridge](ChatModel &m) {
			const int count = m.getUnreadMessagesCount();
			Bridge::toCore(bridge, [count](ChatCore &core) { core.setUnreadMessagesCount(count); });
		});
	});
	on(&ChatCore::lUpdateLastUpdatedTime, [post, bridge] {
		post([bridge](ChatModel &m) {
			const QDateTime time = m.getLastUpdateTime();
			Bridge::toCore(bridge, [time](ChatCore &core) { core.setLastUpdatedTime(time); });
		});
	});
	on(&ChatCore::lDelete, [post] { post([](ChatModel &m) { m.deleteChatRoom(); }); });
	// Not posted straight away like its neighbours, because the window has to be checked first, in
	// the UI thread.
	on(&ChatCore::lMarkAsRead, [this] { markAsReadWhenActive(); });
	on(&ChatCore::lUpdateLastMessage, [this, post, bridge] {
		// Compared with the message stored when the request was made.
		const auto current = mLastMessage ? mLastMessage->getModel() : nullptr;
		post([bridge, current](ChatModel &m) {
			// With no last message the stored one is kept; historyDeleted is what clears it. With
			// the same message nothing is built or set. If none was stored, current is null and
			// whatever is found counts as new.
			const auto last = m.getLastChatMessage();
			if (!last || (current && current->mMonitor == last)) return;
			const auto mirror = ChatMessageCore::create(last);
			Bridge::toCore(bridge, [mirror](ChatCore &core) { core.setLastMessage(mirror); });
		});
	});
	on(&ChatCore::lSendTextMessage, [post, sendAndInsert](const QString &text) {
		// Trimming is only a test: a text of three spaces is refused, while " hi " is sent with
		// its spaces.
		if (text.trimmed().isEmpty()) return;
		post([sendAndInsert, text](ChatModel &m) { sendAndInsert(m.createTextMessageFromText(text), m.mMonitor); });
	});
	on(&ChatCore::lSendMessage, [post, sendAndInsert](const QString &text, const QVariantList &files) {
		// Files may go without text and text without files; a request with neither is dropped.
		if (text.trimmed().isEmpty() && files.isEmpty()) return;
		QList<std::shared_ptr<ChatMessageContentModel>> contents;
		for (const QVariant &file : files) {
			// A variant that holds something other than a content handle gives null and is
			// skipped, so contents can be shorter than files: three entries with one foreign value
			// leave two. The handles are unwrapped here, so the post carries models and no QML
			// objects.
			const auto *handle = file.value<ChatMessageContentGui *>();
			const auto content = handle ? handle->getCore() : nullptr;
			if (content && content->getContentModel()) contents.append(content->getContentModel());
		}
		post([sendAndInsert, text, contents](ChatModel &m) {
			sendAndInsert(m.createMessage(text, contents), m.mMonitor);
		});
	});
	on(&ChatCore::lCompose, [post] { post([](ChatModel &m) { m.compose(); }); });
	// The mirror's own value is not touched by the request. It follows when the model reports
	// mutedChanged, handled in connectReactions; the ephemeral lifetime and the subject below work
	// the same way.
	on(&ChatCore::lSetMuted, [post](bool muted) { post([muted](ChatModel &m) { m.setMuted(muted); }); });
	on(&ChatCore::lSetEphemeralLifetime,
	   [post](int time) { post([time](ChatModel &m) { m.setEphemeralLifetime(time); }); });
	on(&ChatCore::lSetSubject,
	   [post](const QString &subject) { post([subject](ChatModel &m) { m.setSubject(subject); }); });
	on(&ChatCore::lRemoveParticipant,
	   [post](const QString &address) { post([address](ChatModel &m) { m.removeParticipant(address); }); });
	// Replaces the list as a whole. The outcome returns through participantAddressesChanged as a
	// success flag.
	on(&ChatCore::lSetParticipantsAddresses, [post](const QStringList &addresses) {
		post([addresses](ChatModel &m) { m.setParticipantAddresses(addresses); });
	});
	on(&ChatCore::lToggleParticipantAdminStatus,
	   [post](const QString &address) { post([address](ChatModel &m) { m.toggleParticipantAdminStatus(address); }); });
	// lSendVoiceMessage has no handler: voice messages are sent through their own mirror.
}

// Marks the room now if the last active window is still active, otherwise when that window next
// activates. With three requests made meanwhile, the first leaves a connection, the other two
// return early, and the activation marks the room once.
void ChatCore::markAsReadWhenActive() {
	const WeakBridge bridge = mBridge;
	// Holds nothing but the weak bridge, so it can be kept in a waiting connection without
	// prolonging the life of the bridge.
	const auto mark = [bridge] { Bridge::toModel(bridge, [](ChatModel &m) { m.markAsRead(); }); };
	QQuickWindow *window = UtilsBase::getLastActiveWindow();
	if (!window) return; // nothing shows the room
	if (window->isActive()) return mark();
	// Several requests while the window is inactive mark the room once, when it activates: one
	// waiting connection serves them all.
	if (mPendingMarkAsRead) return;
	// The mirror is the context object, so a wait that is never answered ends with it.
	mPendingMarkAsRead = connect(window, &QWindow::activeChanged, this, [this, window, mark] {
		// The signal also fires when a window loses activation; that must not use up the waiting
		// connection.
		if (!window->isActive()) return;
		// Disconnected and reset before marking, so a later request made while the window is
		// inactive can wait afresh.
		disconnect(mPendingMarkAsRead);
		mPendingMarkAsRead = {};
		mark();
	});
}

// Reactions ---------------------------------------------------------------------------------------

void ChatCore::connectReactions() {
	const WeakBridge bridge = mBridge;
	ChatModel *model = mChatModel.get();
	// Identity only: the model keeps its room alive as long as it can report.
	const kestrova::ChatRoom *ownRoom = model->mMonitor.get();
	// The reverse of the helper in connectRequests: the handler runs directly in the thread where
	// the model reports, so it may read the room there. An automatic connection would queue it to
	// the mirror's thread, where the room must not be read.
	auto on = [this, model](auto signal, auto handler) { connect(model, signal, this, handler, Qt::DirectConnection); };
	// Despite the name, this leads to the UI thread: the core it reaches is the ChatCore mirror,
	// not the core of the library.
	auto toCore = [bridge](std::function<void(ChatCore &)> fn) { Bridge::toCore(bridge, std::move(fn)); };
	const QString prefix = log();

	on(&ChatModel::historyDeleted, [toCore] {
		toCore([](ChatCore &core) {
			emit core.eventListCleared();
			core.setLastMessage(nullptr); // the deleted history held it
			UtilsBase::showInformationPopup(DeletedTitle.translated(), HistoryDeletedText.translated(), true);
		});
	});
	on(&ChatModel::stateChanged, [bridge, toCore](const RoomPtr &room, kestrova::ChatRoom::State newState) {
		// Both values are worked out before the post, since the room cannot be read once in the UI
		// thread.
		const auto state = KestrovaEnums::fromKestrova(newState);
		const bool readOnly = computeReadOnly(room);
		if (newState == kestrova::ChatRoom::State::Deleted) {
			// Emitted here, before the posts: the lists that hold the mirror get it queued. The lock
			// keeps the mirror alive for the length of the emission.
			const auto connection = bridge.toStrongRef();
			// If the bridge is gone or the lock fails, the signal is skipped and the posts below
			// are still attempted.
			if (connection && connection->tryLock()) {
				emit connection->mCore->deleted();
				connection->unlock();
			}
		}
		// For a deleted room this post follows the signal above. The new state gives ChatList a
		// second chance to drop the row if it had not connected to deleted in time.
		toCore([state, readOnly](ChatCore &core) {
			core.setChatRoomState(state);
			core.setIsReadOnly(readOnly);
		});
	});
	on(&ChatModel::conferenceJoined, [toCore](const RoomPtr &room, const EventPtr &) {
		const ParticipantList participants = buildParticipants(room);
		// A one-to-one room is named after its other party, so title and avatar are taken from
		// that participant. Other rooms get only the participants and the admin flag here.
		if (room->hasCapability(kestrova::ChatRoom::OneToOne)) {
			const auto remote = room->getParticipants();
			QString title;
			QString peer;
			bool hasPeer = false;
			if (!remote.empty()) {
				const auto address = remote.front() ? remote.front()->getAddress() : nullptr;
				title = remote.front() ? ToolModel::getDisplayName(address) : QString();
				// The peer is recorded only when it is unambiguous. One remote participant gives
				// both title and peer address; with two, the first still gives the title but the
				// stored address is left alone.
				if (remote.size() == 1 && address) {
					peer = ToolModel::uriOnly(address);
					hasPeer = true;
				}
			}
			toCore([title, peer, hasPeer](ChatCore &core) {
				core.setTitle(title);
				core.setAvatarUri(title);
				if (hasPeer) core.mParticipantAddress = peer; // no notify: readers keep what they read
				emit core.conferenceJoined();
			});
		}
		const bool admin = isAdmin(room);
		toCore([participants, admin](ChatCore &core) {
			core.setParticipants(participants);
			core.setMeAdmin(admin);
		});
	});
	on(&ChatModel::newEvent, [ownRoom, toCore, prefix](const RoomPtr &room, const EventPtr &event) {
		// Reports about another room, and empty ones, are ignored. Comparing raw pointers is
		// enough, because ownRoom is never dereferenced.
		if (room.get() != ownRoom || !event) return;
		if (EventLogCore::isEventHandled(event, room)) {
			qDebug().noquote() << prefix.arg("EVENT LOG RECEIVED IN CHATROOM");
			const auto entry = EventLogCore::create(event, room);
			toCore([entry](ChatCore &core) { emit core.eventsInserted({entry}); });
		}
		// Outside the test above on purpose: an event that gets no entry in the conversation still
		// refreshes the time.
		toCore([](ChatCore &core) { emit core.lUpdateLastUpdatedTime(); });
	});
	on(&ChatModel::chatMessagesReceived,
	   [ownRoom, bridge, prefix](const RoomPtr &room, const std::list<std::shared_ptr<kestrova::EventLog>> &events) {
		   // True also when the bridge once existed but has been destroyed, since a weak pointer
		   // then tests as null.
		   if (!bridge) {
			   qWarning().noquote() << prefix.arg("Connection between Core and Model is null !");
			   return;
		   }
		   if (room.get() != ownRoom) return;
		   qInfo().noquote() << prefix.arg("Chat message received in chatroom");
		   QList<QSharedPointer<EventLogCore>> entries;
		   for (const auto &event : events) {
			   // One missing log does not cost the others: three events with a null among them
			   // still arrive as a batch of two.
			   if (!event) {
				   qWarning().noquote() << prefix.arg("Event log is null, continue");
				   continue;
			   }
			   entries.append(EventLogCore::create(event, room));
		   }
		   // One batch for the event list, then the values it changes, in that order.
		   Bridge::toCore(bridge, [entries](ChatCore &core) {
			   // The two requests that follow are answered by connectRequests, which asks the core
			   // thread again. The entries are thus inserted before the new count and time come
			   // back.
			   emit core.eventsInserted(entries);
			   emit core.lUpdateUnreadCount();
			   emit core.lUpdateLastUpdatedTime();
		   });
	   });
	// Inserts nothing itself, as sendAndInsert does that for messages sent through the mirror. It
	// passes the report on through CoreModel::messageSent, which ChatList uses to add a room that
	// is not yet listed.
	on(&ChatModel::chatMessageSent, [ownRoom, bridge, prefix](const RoomPtr &room, const EventPtr &event) {
		if (!bridge) {
			qWarning().noquote() << prefix.arg("Connection between Core and Model is null !");
			return;
		}
		if (room.get() != ownRoom) return;
		qInfo().noquote() << prefix.arg("Chat message sent in chatroom");
		if (!event) {
			qWarning().noquote() << prefix.arg("message sent : event log is null");
			return;
		}
		// The entry is already in the conversation: the list learns of it from the driver.
		if (const auto driver = CoreModel::getInstance()) emit driver->messageSent(driver->getCore(), room, event);
	});
	on(&ChatModel::messagesRead, [model, toCore] {
		// The signal carries no count, so it is read again rather than assumed to be zero. The
		// plain pointer is valid here, because the model is the one emitting.
		const int count = model->getUnreadMessagesCount();
		toCore([count](ChatCore &core) { core.setUnreadMessagesCount(count); });
	});
	on(&ChatModel::isComposingReceived,
	   [ownRoom, toCore](const RoomPtr &room, const std::shared_ptr<const kestrova::Address> &remote, bool composing) {
		   if (room.get() != ownRoom) return;
		   // An empty name means nobody is composing. When the party stops, the name is cleared
		   // while its address is still passed on.
		   const QString name = composing ? ToolModel::getDisplayName(remote) : QString();
		   const QString address = ToolModel::uriOnly(remote);
		   toCore([name, address](ChatCore &core) {
			   core.setComposingName(name);
			   core.setComposingAddress(address);
		   });
	   });
	// The comparison with the old value is made in the UI thread, where mMuted lives; the core
	// thread supplies only the new value.
	on(&ChatModel::mutedChanged, [toCore](bool muted) {
		toCore([muted](ChatCore &core) { setIfChanged(core.mMuted, muted, [&core] { emit core.mutedChanged(); }); });
	});
	on(&ChatModel::ephemeralEnableChanged, [toCore](bool enabled) {
		toCore([enabled](ChatCore &core) {
			setIfChanged(core.mEphemeralEnabled, enabled, [&core] { emit core.ephemeralEnabledChanged(); });
		});
	});
	on(&ChatModel::ephemeralLifetimeChanged, [toCore](int time) {
		toCore([time](ChatCore &core) {
			setIfChanged(core.mEphemeralLifetime, time, [&core] { emit core.ephemeralLifetimeChanged(); });
		});
	});
	on(&ChatModel::subjectChanged, [toCore](const RoomPtr &room, const EventPtr &) {
		// Computed from the room, not taken from the event, so the title follows the same rule
		// whatever the event says.
		const QString title = computeTitle(room);
		toCore([title](ChatCore &core) { core.setTitle(title); });
	});
	// Rebuilds the whole list for an addition as for a removal. Nothing is patched, so a repeated
	// report gives the same result.
	const auto participantsOf = [toCore](const RoomPtr &room, const EventPtr &) {
		const ParticipantList participants = buildParticipants(room);
		toCore([participants](ChatCore &core) { core.setParticipants(participants); });
	};
	on(&ChatModel::participantAdded, participantsOf);
	on(&ChatModel::participantRemoved, participantsOf);
	// The participant concerned may be the local user, so the admin flag is read again along with
	// the list.
	on(&ChatModel::participantAdminStatusChanged, [toCore](const RoomPtr &room, const EventPtr &) {
		const ParticipantList participants = buildParticipants(room);
		const bool admin = isAdmin(room);
		toCore([participants, admin](ChatCore &core) {
			core.setParticipants(participants);
			core.setMeAdmin(admin);
		});
	});
	on(&ChatModel::participantAddressesChanged, [toCore](const RoomPtr &, bool success) {
		toCore([success](ChatCore &core) { emit core.participantAddressesChanged(success); });
	});
}

// Contacts ----------------------------------------------------------------------------------------

void ChatCore::connectContacts(const QSharedPointer<ChatCore> &me) {
	const auto driver = CoreModel::getInstance();
	// Without a driver the mirror still works, but contact changes do not rename it.
	if (!driver) return;
	mCoreModelBridge = CoreBridge::create(me, driver);
	const WeakBridge bridge = mBridge;
	// Weak, because the connections below last as long as the mirror and must not keep the room
	// alive for that time.
	const std::weak_ptr<kestrova::ChatRoom> room = mChatModel->mMonitor;
	const QString peer = mParticipantAddress; // the core thread's own copy
	// Makes one handler for each kind of change. The signals pass only the contact, so whether it
	// was removed is fixed when connecting.
	const auto refresh = [bridge, room, peer](bool removed) {
		return [bridge, room, peer, removed](const std::shared_ptr<kestrova::Friend> &contact) {
			updateInfo(bridge, room, peer, contact, removed);
		};
	};
	// A party that already is a contact can only be renamed by its updates and removal.
	if (!ToolModel::findFriendByAddress(peer))
		connect(driver.get(), &CoreModel::friendCreated, this, refresh(false), Qt::DirectConnection);
	// Direct, so that updateInfo runs in the thread of the report, with the values captured above
	// and no access to the mirror.
	connect(driver.get(), &CoreModel::friendUpdated, this, refresh(false), Qt::DirectConnection);
	connect(driver.get(), &CoreModel::friendRemoved, this, refresh(true), Qt::DirectConnection);
}
