// The files of the core's data folder as a whole: where they are, the writes of the chat rooms and
// the meetings as they change, and the meetings' file.
#include "stores.h"

#include "chat_internal.h"
#include "icalendar.h"
#include "kestrova/config.h"
#include "sqlite_db.h"

#include <filesystem>

namespace kestrova {
namespace {
std::string pathIn(const std::string &dataDir, const char *name) {
	return dataDir.empty() ? std::string() : (std::filesystem::path(dataDir) / name).string();
}
} // namespace

Core::Stores::Stores(const std::string &dataDir)
    : contacts(StoreKind::Contacts, pathIn(dataDir, "friends.db")),
      callHistory(StoreKind::CallHistory, pathIn(dataDir, "call-history.db")),
      chatRooms(StoreKind::ChatRooms, pathIn(dataDir, "chats.json")),
      meetings(StoreKind::Meetings, pathIn(dataDir, "meetings.ics")) {
}

detail::StoreFile &Core::Stores::of(StoreKind kind) {
	switch (kind) {
	case StoreKind::Contacts:
		return contacts;
	case StoreKind::CallHistory:
		return callHistory;
	case StoreKind::ChatRooms:
		return chatRooms;
	case StoreKind::Meetings:
	// No file of the data folder: never asked for.
	case StoreKind::Configuration:
		break;
	}
	return meetings;
}

std::chrono::steady_clock::time_point Core::Stores::readDeadline() const {
	return startReadsUntil ? *startReadsUntil : detail::readDeadlineFromNow();
}

Core::Stores &Core::stores() const {
	return *mStores;
}

void Core::storeChanged(StoreKind store) {
	// Said of the rooms as a whole: the journal has no line for it.
	if (store == StoreKind::ChatRooms) chat().journal.whole = true;
	stores().of(store).markChanged();
}

bool Core::storeReadWhole(StoreKind store) const {
	// The configuration is read as the core is made, not as a file of the data folder.
	if (store == StoreKind::Configuration) return mConfig->wasRead();
	return stores().of(store).readWhole();
}

void Core::writeChangedStores() {
	// A turn's changes are written together: one write a turn, however many came.
	if (stores().chatRooms.due()) Chat::writeChanges(*this);
	if (stores().meetings.due()) saveMeetings();
	// A database another program held at its last save is saved again once its wait is over.
	if (stores().contacts.due()) saveFriendLists();
	if (stores().callHistory.due()) saveCallLogs();
}

void Core::loadMeetings() {
	auto &store = stores().meetings;
	if (!store.beginRead()) return;
	if (detail::isLinkAt(store.path())) {
		store.settle(*this, detail::ReadOutcome::Link, store.path() + " is a link to another file");
		return;
	}
	const detail::FileRead read = detail::readStoreFile(store.path());
	bool whole = true;
	if (read.outcome == detail::ReadOutcome::Whole && !read.bytes.trimmed().isEmpty()) {
		// Meetings stored before the start stay, after the file's.
		auto meetings = detail::readIcalendar(read.bytes.toStdString(), &whole);
		meetings.splice(meetings.end(), mMeetings);
		mMeetings = std::move(meetings);
	}
	if (read.outcome != detail::ReadOutcome::Whole)
		store.settle(*this, read.outcome, read.reason);
	else
		store.settle(*this, whole ? read.outcome : detail::ReadOutcome::Damaged, "not a whole calendar");
	// What could be read of a damaged file goes into the new one.
	if (!whole && !mMeetings.empty()) store.markChanged();
}

void Core::saveMeetings() {
	auto &store = stores().meetings;
	if (!store.writable() || store.path().empty()) return;
	// A write that failed is tried again at the next change, not at every turn.
	store.markWritten();
	std::string failure;
	if (!detail::writeStoreFile(store.path(), QByteArray::fromStdString(detail::writeIcalendar(mMeetings)), {},
	                            &failure))
		store.reportUnwritten(*this, failure);
}

} // namespace kestrova
