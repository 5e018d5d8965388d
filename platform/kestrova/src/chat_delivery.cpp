// What travels between the cores of the process: hosted rooms created and joined, messages and
// their reports, reactions, retractions and typing notices; file transfers through the simulated
// file server, and the countdowns of ephemeral messages. Each core changes only its own objects,
// inside its own iterate(): another core's work is posted to it.
#include "addresses.h"
#include "chat_internal.h"
#include "kestrova/account.h"
#include "kestrova/address.h"
#include "kestrova/participant.h"
#include "sim_chat.h"
#include "sim_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <wholefile/WholeFileWriter.h>

namespace kestrova {
namespace {
using Addresses = std::list<std::shared_ptr<const Address>>;

// The other members of a room: its peer for a basic room, its participants for a hosted one.
Addresses otherMembers(const std::shared_ptr<ChatRoom> &room) {
	// Empty when a basic room has no peer address; a message sent there ends as NotDelivered.
	Addresses members;
	if (!ChatRoomAccess::hosted(room)) {
		if (room->getPeerAddress()) members.push_back(room->getPeerAddress());
		return members;
	}
	for (const auto &participant : room->getParticipants())
		if (participant->getAddress()) members.push_back(participant->getAddress());
	return members;
}

// What the other members' copies of the room have as peer: the conference address of a hosted
// room, the user's own address for a basic one.
std::shared_ptr<const Address> theirPeer(const std::shared_ptr<ChatRoom> &room) {
	// Work posted to another core finds the mirrored room with this. If A writes to B in a basic
	// room, B's copy has local B and peer A; in a room hosted at R, both copies have peer R.
	return ChatRoomAccess::hosted(room) ? room->getPeerAddress() : room->getLocalAddress();
}

// A room is named by both ends, so the same peer under two local addresses means two rooms. Rooms
// that lack either address are passed over, and null means there is none.
std::shared_ptr<ChatRoom> findRoom(const std::shared_ptr<Core> &core, const std::shared_ptr<const Address> &local,
                                   const std::shared_ptr<const Address> &peer) {
	for (const auto &room : core->getChatRooms()) {
		const auto roomLocal = room->getLocalAddress();
		const auto roomPeer = room->getPeerAddress();
		if (roomLocal && roomPeer && roomLocal->weakEqual(local) && roomPeer->weakEqual(peer)) return room;
	}
	return nullptr;
}
} // namespace

// Made at first use, even through a const core, so a core without chat work carries no chat state.
Core::Chat &Core::chat() const {
	if (!mChat) mChat = std::make_shared<Chat>();
	return *mChat;
}

std::shared_ptr<Content> Core::createContent() const {
	return std::make_shared<Content>(std::string());
}

void Core::deleteChatRoom(const std::shared_ptr<ChatRoom> &room) {
	const auto it = std::find(mChatRooms.begin(), mChatRooms.end(), room);
	if (!room || it == mChatRooms.end()) return;
	mChatRooms.erase(it);
	// Transfers hold their message by shared pointer and would go on being processed for a room
	// that is gone, so they are dropped along with it.
	chat().transfers.remove_if([&](const auto &transfer) { return transfer.message->getChatRoom() == room; });
	ChatRoomAccess::setState(room, ChatRoom::State::Deleted);
}

// Rooms ------------------------------------------------------------------------------------------

void Core::Chat::create(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatRoom> &room,
                        const std::shared_ptr<const Address> &factory) {
	// The states are spread over separately posted steps: Instantiated now, CreationPending in the
	// first, Created or CreationFailed in the second. When the factory is refused, the room gets
	// no event and nobody is invited.
	ChatRoomAccess::setState(room, ChatRoom::State::Instantiated);
	core->postWithCore([room, factory](const std::shared_ptr<Core> &core) {
		ChatRoomAccess::setState(room, ChatRoom::State::CreationPending);
		core->postWithCore([room, factory](const std::shared_ptr<Core> &core) {
			if (!sim::detail::chatServerAccepts(factory)) {
				ChatRoomAccess::setState(room, ChatRoom::State::CreationFailed);
				return;
			}
			ChatRoomAccess::setState(room, ChatRoom::State::Created);
			ChatRoomAccess::addEvent(room, EventLog::Type::ConferenceCreated, {},
			                         [](const auto &listener, const auto &current, const auto &event) {
				                         listener->onConferenceJoined(current, event);
			                         });
			// The creator is appended, since every invited core strikes only itself from this
			// list. If A creates a room with B and C, the list is B, C, A, and B's copy ends up
			// with C and A.
			Addresses members = otherMembers(room);
			members.push_back(room->getLocalAddress());
			for (const auto &member : otherMembers(room)) {
				if (const auto target = sim::detail::coreAt(member)) {
					// Everything the other core needs is captured by value, because the step runs
					// in that core's own turn. Members without a core here get no invitation.
					target->postWithCore([member, conference = room->getPeerAddress(),
					                      params = room->getCurrentParams(),
					                      members](const std::shared_ptr<Core> &target) {
						join(target, member, conference, params, members);
					});
				}
			}
		});
	});
}

std::shared_ptr<ChatRoom> Core::Chat::join(const std::shared_ptr<Core> &core,
                                           const std::shared_ptr<const Address> &local,
                                           const std::shared_ptr<const Address> &conference,
                                           const std::shared_ptr<const ConferenceParams> &params,
                                           const Addresses &members) {
	// Both an invitation and a message from the conference lead here, whichever comes first. The
	// later one gets the existing room, with no second event and no second notification.
	if (auto room = findRoom(core, local, conference)) return room;
	Addresses others;
	// Null addresses and the user's own are left out, so the room lists only the others.
	for (const auto &member : members)
		if (member && !member->weakEqual(local)) others.push_back(detail::bareAddress(member));
	auto room = std::make_shared<ChatRoom>(core, detail::bareAddress(local), conference, params, others);
	ChatRoomAccess::setMeAdmin(room, false);
	// Placed in the core before the listeners are told, so that one of them looking through the
	// core's rooms finds it.
	core->mChatRooms.push_back(room);
	core->notify([room](const auto &listener, const auto &current) {
		listener->onChatRoomStateChanged(current, room, ChatRoom::State::Created);
	});
	ChatRoomAccess::addEvent(room, EventLog::Type::ConferenceCreated, {},
	                         [](const auto &listener, const auto &current, const auto &event) {
		                         listener->onConferenceJoined(current, event);
	                         });
	return room;
}

// Messages ---------------------------------------------------------------------------------------

void Core::Chat::transmit(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatMessage> &message) {
	std::list<std::shared_ptr<Content>> files;
	// A file that already has a server key needs no upload. With no file left to upload, the
	// message is delivered at once.
	for (const auto &content : message->getContents())
		if (content && content->isFile() && ContentAccess::serverKey(content).empty()) files.push_back(content);
	if (files.empty()) {
		deliver(core, message);
		return;
	}
	// Queued as uploads (the last value); no byte moves before the next run of process.
	for (const auto &content : files)
		core->chat().transfers.push_back({message, content, true});
	ChatMessageAccess::setState(message, ChatMessage::State::FileTransferInProgress);
}

void Core::Chat::deliver(const std::shared_ptr<Core> &, const std::shared_ptr<ChatMessage> &message) {
	const auto room = message->getChatRoom();
	if (!room) return;
	// An edit changes the sender's own copy of the original here; the recipients change theirs
	// when the payload reaches them.
	const std::string replaces = ChatMessageAccess::replacesId(message);
	if (!replaces.empty()) {
		if (const auto original = ChatRoomAccess::findMessage(room, replaces))
			ChatMessageAccess::applyEdit(original, message->getFromAddress(), message->getContents());
	}
	// One member reached is enough: with B on a core of this process and C nowhere, the message
	// counts as Delivered.
	bool reached = false;
	Addresses peers; // simulated peers: they take the message without a core
	for (const auto &member : otherMembers(room)) {
		if (const auto target = sim::detail::coreAt(member)) {
			reached = true;
			// The payload is made for this member in the sender's turn and handed over by value;
			// the other core builds its own message from it.
			target->postWithCore([payload = ChatMessageAccess::payload(message, member)](
			                         const std::shared_ptr<Core> &target) { accept(target, payload); });
		} else if (sim::detail::peerAt(member)) {
			reached = true;
			peers.push_back(member);
		}
	}
	if (!reached) {
		ChatMessageAccess::setState(message, ChatMessage::State::NotDelivered);
		return;
	}
	ChatMessageAccess::setState(message, ChatMessage::State::Delivered);
	if (const auto event = message->getEventLog()) {
		notifyListeners(
		    room, [event](const auto &listener, const auto &current) { listener->onChatMessageSent(current, event); });
	}
	// Left until the message is Delivered and announced as sent, so that the report of a simulated
	// peer comes after those and not before.
	for (const auto &peer : peers)
		ChatMessageAccess::applyImdn(message, peer, ChatMessage::State::DeliveredToUser);
}

// Apart from edits, the payloads must belong to one room, as the grouping in accept sees to: the
// listeners of the last room found are told of all the messages.
std::list<std::shared_ptr<ChatMessage>> Core::Chat::receive(const std::shared_ptr<Core> &core,
                                                            const std::vector<ChatPayload> &payloads, bool batch) {
	std::list<std::shared_ptr<ChatMessage>> messages;
	std::list<std::shared_ptr<EventLog>> events;
	std::shared_ptr<ChatRoom> room;
	for (const auto &payload : payloads) {
		// For a message the user sent, the local side is its sender; for one that arrived, it is
		// its recipient.
		const auto local = payload.outgoing ? payload.from : payload.to;
		const auto remote = payload.outgoing ? payload.to : payload.from;
		if (!payload.replacesId.empty()) {
			// An edit makes no room: it changes a message of one the user has, or nothing.
			const auto edited = findRoom(core, local, payload.roomPeer ? payload.roomPeer : remote);
			if (const auto original = ChatRoomAccess::findMessage(edited, payload.replacesId))
				ChatMessageAccess::applyEdit(original, payload.from, payload.contents);
			// Edits do not count as messages: if only edits arrive, the list returned is empty and
			// the notifications below are skipped.
			continue;
		}
		room = payload.roomPeer ? join(core, local, payload.roomPeer, payload.roomParams, payload.members)
		                        : core->getOrCreateChatRoom(local, remote);
		const auto message = ChatMessageAccess::received(room, payload);
		EventLog::Details details;
		details.message = message;
		const auto event = ChatRoomAccess::addEvent(room, EventLog::Type::ConferenceChatMessage, details);
		// The event is built from the message, so the link back can be set only once both exist.
		ChatMessageAccess::setEvent(message, event);
		messages.push_back(message);
		events.push_back(event);
		// Only incoming messages are reported back; the sender's core then marks its copy as
		// delivered to this user.
		if (!payload.outgoing) {
			toOtherSide(message, [me = payload.to](const auto &theirs) {
				ChatMessageAccess::applyImdn(theirs, me, ChatMessage::State::DeliveredToUser);
			});
		}
	}
	if (!room || messages.empty()) return messages;
	notifyListeners(room, [messages, events, batch](const auto &listener, const auto &current) {
		if (!batch) {
			// Messages and events were appended in pairs, so one iterator beside the loop keeps
			// them matched.
			auto event = events.begin();
			for (const auto &message : messages) {
				listener->onMessageReceived(current, message);
				listener->onChatMessageReceived(current, *event++);
			}
		}
		listener->onMessagesReceived(current, messages);
		listener->onChatMessagesReceived(current, events);
	});
	// A batch gives the core's listeners one call with the whole list; otherwise they get one call
	// for each message, matching the calls to the room's listeners above.
	if (batch) {
		core->notify([room, messages](const auto &listener, const auto &current) {
			listener->onMessagesReceived(current, room, messages);
		});
	} else {
		for (const auto &message : messages) {
			core->notify([room, message](const auto &listener, const auto &current) {
				listener->onMessageReceived(current, room, message);
			});
		}
	}
	return messages;
}

namespace {
// Which room of the recipient a payload lands in.
std::string roomKey(const ChatPayload &payload) {
	// Must pick local and remote the way receive does, or payloads of different rooms would be
	// grouped together. From A to B the key is B~A; from A to B through conference R it is B~R. A
	// missing address gives an empty part.
	const auto uriOf = [](const std::shared_ptr<const Address> &address) {
		return address ? address->asStringUriOnly() : std::string();
	};
	const auto local = payload.outgoing ? payload.from : payload.to;
	const auto remote = payload.roomPeer ? payload.roomPeer : payload.outgoing ? payload.to : payload.from;
	return uriOf(local) + "~" + uriOf(remote);
}
} // namespace

void Core::Chat::accept(const std::shared_ptr<Core> &core, const ChatPayload &payload) {
	auto &inbox = core->chat().inbox;
	// An empty inbox means that no step is waiting, so only the first payload posts one. Three
	// payloads accepted before it runs are handled by that one step.
	if (inbox.empty()) {
		// Runs after everything already queued for this turn.
		core->postWithCore([](const std::shared_ptr<Core> &core) {
			std::vector<ChatPayload> arrived;
			// Emptied before anything is received, so that a payload accepted from then on finds
			// an empty inbox and posts a step of its own.
			arrived.swap(core->chat().inbox);
			// A vector and not a map, to keep the rooms in the order of their first message.
			// Arrivals for R1, R2, R1 become R1 with two and then R2 with one, each in order.
			std::vector<std::pair<std::string, std::vector<ChatPayload>>> rooms;
			for (auto &entry : arrived) {
				const std::string key = roomKey(entry);
				auto it =
				    std::find_if(rooms.begin(), rooms.end(), [&key](const auto &room) { return room.first == key; });
				if (it == rooms.end()) it = rooms.insert(rooms.end(), {key, {}});
				it->second.push_back(std::move(entry));
			}
			for (const auto &room : rooms)
				receive(core, room.second, false);
		});
	}
	inbox.push_back(payload);
}

void Core::Chat::subjectTo(const std::shared_ptr<ChatRoom> &room, const std::string &subject) {
	for (const auto &member : otherMembers(room)) {
		const auto target = sim::detail::coreAt(member);
		if (!target) continue;
		target->postWithCore([member, peer = theirPeer(room), subject](const std::shared_ptr<Core> &target) {
			// A copy of the room is looked up but never created: a new subject opens no room where
			// there is none.
			if (const auto theirs = findRoom(target, member, peer)) ChatRoomAccess::applySubject(theirs, subject);
		});
	}
}

void Core::Chat::compose(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatRoom> &room,
                         const std::shared_ptr<const Address> &from, bool composing) {
	// The notice lasts until the typing user pauses: without a new one it ends by itself.
	auto &composers = core->chat().composers;
	// The earlier notice of that sender goes in either case: a renewal replaces it with a later
	// deadline, and an ending simply leaves it out. So a sender has at most one entry for a room.
	composers.remove_if([&](const Composer &composer) {
		return composer.room.lock() == room && composer.from && from && composer.from->weakEqual(from);
	});
	if (composing) composers.push_back({room, from, sim::detail::nowMs() + ComposingPauseMs});
	notifyListenersOfProgress(room, [from, composing](const auto &listener, const auto &current) {
		listener->onIsComposingReceived(current, from, composing);
	});
	core->notify([room](const auto &listener, const auto &current) { listener->onIsComposingReceived(current, room); });
}

void Core::Chat::composeTo(const std::shared_ptr<ChatRoom> &room) {
	const bool hosted = ChatRoomAccess::hosted(room);
	for (const auto &member : otherMembers(room)) {
		const auto target = sim::detail::coreAt(member);
		if (!target) continue;
		target->postWithCore([member, hosted, peer = theirPeer(room),
		                      me = room->getLocalAddress()](const std::shared_ptr<Core> &target) {
			// A hosted room must already be there, while a basic one is created on demand: typing
			// alone can open it on the other side.
			const auto theirs = hosted ? findRoom(target, member, peer) : target->getOrCreateChatRoom(member, peer);
			// Only the start is sent across. The end comes from the deadline that the receiving
			// core keeps and checks in process.
			if (theirs) compose(target, theirs, me, true);
		});
	}
}

// The function runs once for each member's core that has the message, in that core's turn and
// after this call has returned, so it must capture what it needs by value.
void Core::Chat::toOtherSide(const std::shared_ptr<ChatMessage> &message,
                             const std::function<void(const std::shared_ptr<ChatMessage> &)> &fn) {
	const auto room = message->getChatRoom();
	if (!room) return;
	for (const auto &member : otherMembers(room)) {
		const auto target = sim::detail::coreAt(member);
		if (!target) continue;
		target->postWithCore(
		    [member, peer = theirPeer(room), id = message->getMessageId(), fn](const std::shared_ptr<Core> &target) {
			    const auto theirRoom = findRoom(target, member, peer);
			    if (const auto theirs = ChatRoomAccess::findMessage(theirRoom, id)) fn(theirs);
		    });
	}
}

// File transfers ---------------------------------------------------------------------------------

bool ChatMessage::downloadContent(const std::shared_ptr<Content> &content) {
	const auto core = getCore();
	const auto contents = getContents();
	// The content must be one of this message's own objects, compared by pointer; an equal copy is
	// refused.
	if (!core || !content || std::find(contents.begin(), contents.end(), content) == contents.end()) return false;
	// The caller sets the file path beforehand: it is where the download is written, and without
	// it nothing starts.
	if (!content->isFileTransfer() || content->getFilePath().empty()) return false;
	auto &transfers = core->chat().transfers;
	if (std::any_of(transfers.begin(), transfers.end(),
	                [&](const auto &transfer) { return transfer.content == content; }))
		return false;
	// Returning true means queued, not finished; the bytes are fetched in process, and the outcome
	// shows in the message's state.
	transfers.push_back({shared_from_this(), content, false});
	ChatMessageAccess::setState(shared_from_this(), State::FileTransferInProgress);
	return true;
}

void ChatMessage::cancelFileTransfer() {
	const auto core = getCore();
	if (!core) return;
	auto &transfers = core->chat().transfers;
	const auto before = transfers.size();
	// Drops all transfers of the message, uploads as well as downloads. The state changes only if
	// there was something to drop.
	transfers.remove_if([this](const auto &transfer) { return transfer.message.get() == this; });
	if (transfers.size() != before) ChatMessageAccess::setState(shared_from_this(), State::FileTransferCancelling);
}

bool ChatMessage::isFileTransferInProgress() const {
	const auto core = getCore();
	if (!core) return false;
	const auto &transfers = core->chat().transfers;
	// True from the moment a transfer is queued, even before its first step.
	return std::any_of(transfers.begin(), transfers.end(),
	                   [this](const auto &transfer) { return transfer.message.get() == this; });
}

namespace {
// The bytes a transfer moves: the file to upload, or what the server keeps for a download.
bool load(Core::Chat::Transfer &transfer) {
	// Either way the whole content is in memory before the first step; the later steps only
	// advance an offset over it.
	if (!transfer.upload) return sim::detail::fetchFile(ContentAccess::serverKey(transfer.content), transfer.bytes);
	QFile file(QString::fromStdString(transfer.content->getFilePath()));
	if (!file.open(QIODevice::ReadOnly)) return false;
	transfer.bytes = file.readAll().toStdString();
	return true;
}

// Whole or not at all: part of it is no file received (the transfer stays offered), and a file
// that stood at the name stays as it was.
bool save(const Core::Chat::Transfer &transfer) {
	const QString path = QString::fromStdString(transfer.content->getFilePath());
	// The folders of the path are made first, so a download may name one that does not exist yet.
	QDir().mkpath(QFileInfo(path).absolutePath());
	return WholeFileWriter::write(path, QByteArray::fromStdString(transfer.bytes));
}

// Ends a transfer that reached its last step; false when the file could not be written.
bool finish(const std::shared_ptr<Core> &core, const Core::Chat::Transfer &transfer) {
	const auto &message = transfer.message;
	if (transfer.upload) {
		ContentAccess::setServerKey(transfer.content, sim::detail::storeFile(transfer.bytes));
		const auto &transfers = core->chat().transfers;
		if (std::any_of(transfers.begin(), transfers.end(),
		                [&](const auto &other) { return other.message == message; }))
			return true;
		ChatMessageAccess::setState(message, ChatMessage::State::FileTransferDone);
		Core::Chat::deliver(core, message);
		return true;
	}
	// The file is written before the content is marked as downloaded and the listeners hear of it,
	// so they can open it at once. When writing fails, neither happens and the caller fails the
	// message.
	if (!save(transfer)) return false;
	ContentAccess::downloaded(transfer.content);
	notifyListeners(message, [content = transfer.content](const auto &listener, const auto &current) {
		listener->onFileTransferTerminated(current, content);
	});
	ChatMessageAccess::setState(message, ChatMessage::State::FileTransferDone);
	return true;
}

// One failed file fails the whole message, so its other transfers go too. The message passed in
// must be held outside the transfer list, as both callers do, because the removal destroys
// entries.
void fail(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatMessage> &message) {
	core->chat().transfers.remove_if([&](const auto &transfer) { return transfer.message == message; });
	ChatMessageAccess::setState(message, ChatMessage::State::FileTransferError);
}
} // namespace

// Each run moves every transfer by one step, then ends the typing notices and ephemeral messages
// that are due.
void Core::Chat::process(const std::shared_ptr<Core> &core) {
	auto &transfers = core->chat().transfers;
	const int steps = sim::detail::fileTransferSteps();
	const bool fails = sim::detail::fileServerFails();
	std::vector<std::shared_ptr<ChatMessage>> failed;
	std::vector<Transfer> finished;
	for (auto it = transfers.begin(); it != transfers.end();) {
		Transfer &transfer = *it;
		// Bytes are loaded, and a failing server noticed, only at step 0: a transfer that has
		// begun runs on from memory even if the server fails later.
		if (transfer.step == 0 && (fails || !load(transfer))) {
			// Left in the list for now; fail removes it after the loop, when no iterator points
			// into the list any more.
			failed.push_back(transfer.message);
			++it;
			continue;
		}
		++transfer.step;
		// Computed from the total each time, so rounding does not add up: 10 bytes in 3 steps give
		// 3, 6 and 10, and the last step reaches the full size. The number of steps must be at
		// least 1.
		transfer.offset = transfer.bytes.size() * size_t(transfer.step) / size_t(steps);
		notifyListenersOfProgress(transfer.message,
		                          [content = transfer.content, offset = transfer.offset,
		                           total = transfer.bytes.size()](const auto &listener, const auto &current) {
			                          listener->onFileTransferProgressIndication(current, content, offset, total);
		                          });
		if (transfer.step >= steps) {
			finished.push_back(transfer);
			it = transfers.erase(it);
		} else {
			++it;
		}
	}
	for (const auto &message : failed)
		fail(core, message);
	for (const auto &transfer : finished)
		if (!finish(core, transfer)) fail(core, transfer.message);

	// Typing notices that were not renewed in time end.
	auto &composers = core->chat().composers;
	// Gathered first and ended after the loop, because compose edits the same list and could
	// invalidate the iterator.
	std::vector<Composer> paused;
	for (auto it = composers.begin(); it != composers.end();) {
		if (it->deadline > sim::detail::nowMs()) {
			++it;
			continue;
		}
		paused.push_back(*it);
		it = composers.erase(it);
	}
	for (const auto &composer : paused)
		if (const auto room = composer.room.lock()) compose(core, room, composer.from, false);

	// Ephemeral messages whose time is up leave the history.
	const long long now = sim::detail::nowMs();
	auto &countdowns = core->chat().countdowns;
	for (auto it = countdowns.begin(); it != countdowns.end();) {
		const auto message = it->lock();
		// A message that no longer exists gets deadline 0, which is never later than now, so its
		// countdown is dropped. The lines below use the message only when the deadline is not 0,
		// and so never a null one.
		const long long deadline = message ? ChatMessageAccess::deadline(message) : 0;
		if (deadline > now) {
			++it;
			continue;
		}
		it = countdowns.erase(it);
		const auto room = deadline == 0 ? nullptr : message->getChatRoom();
		const auto event = room ? message->getEventLog() : nullptr;
		// The listeners are told only when there was an event and it was removed; otherwise the
		// countdown just ends.
		if (!event || !ChatRoomAccess::removeEvent(room, event)) continue;
		notifyListeners(
		    message, [](const auto &listener, const auto &current) { listener->onEphemeralMessageDeleted(current); });
		notifyListeners(room, [event](const auto &listener, const auto &current) {
			listener->onEphemeralMessageDeleted(current, event);
		});
	}
}

} // namespace kestrova
