// The history queries of a chat room: counts, ranges by position or around an event, the text
// search and the shared files.
#include "chat_internal.h"

#include <QString>
#include <algorithm>

namespace kestrova {
namespace {
using Events = std::vector<std::shared_ptr<EventLog>>;

// Event types without a case of their own fall to FilterInfo, so a type added later is listed with
// the notices until it gets a case here.
int filterBit(EventLog::Type type) {
	using Type = EventLog::Type;
	switch (type) {
	case Type::ConferenceChatMessage:
		return ChatRoom::FilterChatMessage;
	case Type::ConferenceCallStarted:
	case Type::ConferenceCallEnded:
		return ChatRoom::FilterCall;
	case Type::ConferenceSecurityEvent:
		return ChatRoom::FilterSecurity;
	case Type::ConferenceParticipantDeviceAdded:
	case Type::ConferenceParticipantDeviceRemoved:
	case Type::ConferenceParticipantDeviceMediaAvailabilityChanged:
		return ChatRoom::FilterDevice;
	default:
		return ChatRoom::FilterInfo;
	}
}

// A mask of 0 means no filtering, not an empty result. Otherwise one shared bit is enough, so
// FilterCall | FilterSecurity keeps call events and security events alike.
bool passes(const std::shared_ptr<EventLog> &event, int filters) {
	return filters == 0 || (filterBit(event->getType()) & filters) != 0;
}

// The index of event in the history; -1 when it is not there.
int indexOf(const Events &history, const std::shared_ptr<const EventLog> &event) {
	// shared_ptr equality compares addresses: a different EventLog object with the same content is
	// not found.
	const auto it = std::find(history.begin(), history.end(), event);
	return it == history.end() ? -1 : int(it - history.begin());
}

// Takes the half-open range [from, to). Nothing is checked here, so callers must ensure 0 <= from
// <= to <= history.size().
std::list<std::shared_ptr<EventLog>> slice(const Events &history, int from, int to) {
	return {history.begin() + from, history.begin() + to};
}

// The last count events of the list (count 0: all).
std::list<std::shared_ptr<EventLog>> newest(const Events &events, int count) {
	const int size = int(events.size());
	// With 10 events and a count of 3 this is slice(7, 10); the result stays oldest first.
	return slice(events, count <= 0 || count >= size ? 0 : size - count, size);
}
} // namespace

std::list<std::shared_ptr<EventLog>> ChatRoom::getHistoryEvents(int count) const {
	return newest(ChatRoomAccess::history(shared_from_this()), count);
}

// Filtering comes before counting, so a count of 5 means five events that pass, however many
// others lie between them.
std::list<std::shared_ptr<EventLog>> ChatRoom::getHistory(int count, int filters) const {
	Events kept;
	for (const auto &event : ChatRoomAccess::history(shared_from_this()))
		if (passes(event, filters)) kept.push_back(event);
	return newest(kept, count);
}

int ChatRoom::getHistoryEventsSize() const {
	return int(ChatRoomAccess::history(shared_from_this()).size());
}

// With 10 events, begin 0 and end 3 give slice(7, 10), the three newest; begin 3 and end 6 give
// slice(4, 7), the page before it. Each page is itself oldest first.
std::list<std::shared_ptr<EventLog>> ChatRoom::getHistoryRangeEvents(int begin, int end) const {
	const Events history = ChatRoomAccess::history(shared_from_this());
	const int size = int(history.size());
	begin = std::max(begin, 0);
	// A negative end reaches back to the oldest event.
	if (end < 0 || end > size) end = size;
	// Tested after the clamping, so that slice never gets a reversed range.
	if (begin >= end) return {};
	// Positions count from the newest event.
	return slice(history, size - end, size - begin);
}

// The event itself is in the result even when filters would reject it; before and after count only
// the neighbours that pass.
std::list<std::shared_ptr<EventLog>>
ChatRoom::getHistoryRangeNear(int before, int after, const std::shared_ptr<const EventLog> &event, int filters) const {
	const Events history = ChatRoomAccess::history(shared_from_this());
	const int index = indexOf(history, event);
	if (index < 0) return {};
	std::list<std::shared_ptr<EventLog>> result{history[size_t(index)]};
	// Walking back while pushing to the front keeps the result in history order.
	for (int i = index - 1; i >= 0 && before > 0; --i) {
		if (!passes(history[size_t(i)], filters)) continue;
		result.push_front(history[size_t(i)]);
		--before;
	}
	for (int i = index + 1; i < int(history.size()) && after > 0; ++i) {
		if (!passes(history[size_t(i)], filters)) continue;
		result.push_back(history[size_t(i)]);
		--after;
	}
	return result;
}

// Both bounds are left out of the result.
std::list<std::shared_ptr<EventLog>> ChatRoom::getHistoryRangeBetween(const std::shared_ptr<const EventLog> &first,
                                                                      const std::shared_ptr<const EventLog> &last,
                                                                      int filters) const {
	const Events history = ChatRoomAccess::history(shared_from_this());
	// -1 stands just before the oldest event, so without a first bound the loop starts at 0.
	int from = first ? indexOf(history, first) : -1;
	int to = last ? indexOf(history, last) : -1;
	// A missing last bound becomes the position past the newest event.
	if (to < 0) to = int(history.size());
	// The bounds may come in either order: 7 and 2 become 2 and 7, which yields events 3 to 6.
	if (from > to) std::swap(from, to);
	std::list<std::shared_ptr<EventLog>> result;
	for (int i = from + 1; i < to; ++i)
		if (passes(history[size_t(i)], filters)) result.push_back(history[size_t(i)]);
	return result;
}

std::shared_ptr<ChatMessage> ChatRoom::getLastMessageInHistory() const {
	const Events history = ChatRoomAccess::history(shared_from_this());
	// Walks from the newest event back, passing over those that carry no message.
	for (auto it = history.rbegin(); it != history.rend(); ++it)
		if (const auto message = (*it)->getChatMessage()) return message;
	return nullptr;
}

std::shared_ptr<EventLog> ChatRoom::searchChatMessageByText(const std::string &text,
                                                            const std::shared_ptr<const EventLog> &from,
                                                            int direction) const {
	const QString wanted = QString::fromStdString(text);
	// Every text contains the empty string, so without this the first message met would match.
	if (wanted.isEmpty()) return nullptr;
	const Events history = ChatRoomAccess::history(shared_from_this());
	const int size = int(history.size());
	const int step = direction == SearchDown ? 1 : -1;
	const int start = from ? indexOf(history, from) : -1;
	// The search starts beside from, not on it, so passing the last hit back finds the next one:
	// from index 4, down starts at 5 and up at 3. Without a usable from, down starts at the oldest
	// event and up at the newest.
	int i = start >= 0 ? start + step : (step > 0 ? 0 : size - 1);
	for (; i >= 0 && i < size; i += step) {
		const auto message = history[size_t(i)]->getChatMessage();
		// Compared as QString so that ignoring case works on characters beyond ASCII too.
		if (message && QString::fromStdString(message->getUtf8Text()).contains(wanted, Qt::CaseInsensitive))
			return history[size_t(i)];
	}
	return nullptr;
}

namespace {
// Files of newer messages come first, while those of one message keep their order in it.
std::list<std::shared_ptr<Content>> sharedFiles(const Events &history, bool media) {
	std::list<std::shared_ptr<Content>> files;
	for (auto it = history.rbegin(); it != history.rend(); ++it) {
		const auto message = (*it)->getChatMessage();
		if (!message || message->isRetracted()) continue;
		for (const auto &content : message->getContents()) {
			// Voice recordings are dropped before the media test, so they appear in neither list.
			if (!content || content->isVoiceRecording() || !(content->isFile() || content->isFileTransfer())) continue;
			if (ContentAccess::isMedia(content) == media) files.push_back(content);
		}
	}
	return files;
}
} // namespace

std::list<std::shared_ptr<Content>> ChatRoom::getMediaContents() const {
	return sharedFiles(ChatRoomAccess::history(shared_from_this()), true);
}

std::list<std::shared_ptr<Content>> ChatRoom::getDocumentContents() const {
	return sharedFiles(ChatRoomAccess::history(shared_from_this()), false);
}

} // namespace kestrova
