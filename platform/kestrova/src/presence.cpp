/*
 * Holds a presence model as a list of services, each with its own list of notes, next to an
 * activity and a basic status. A model and each of its services lock their own mutex, while notes
 * and activities have only getters here and take no lock. Looking up a note goes from the model
 * through its services by index, one short lock at a time.
 */
#include "kestrova/presence.h"
#include "locked.h"
#include "text.h"

namespace kestrova {

PresenceNote::PresenceNote(std::string content, std::string lang)
    : mContent(std::move(content)), mLang(std::move(lang)) {
}

std::string PresenceNote::getContent() const {
	return mContent;
}

std::string PresenceNote::getLang() const {
	return mLang;
}

PresenceActivity::PresenceActivity(int type, std::string description)
    : mType(type), mDescription(std::move(description)) {
}

int PresenceActivity::getType() const {
	return mType;
}

std::string PresenceActivity::getDescription() const {
	return mDescription;
}

int PresenceService::addNote(const std::shared_ptr<PresenceNote> &note) {
	// Refusing null here lets getNote() use what it finds without a check.
	if (!note) return -1;
	std::lock_guard<std::mutex> guard(mMutex);
	mNotes.push_back(note);
	return 0;
}

unsigned int PresenceService::getNbNotes() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return unsigned(mNotes.size());
}

std::shared_ptr<PresenceNote> PresenceService::getNthNote(unsigned int index) const {
	std::lock_guard<std::mutex> guard(mMutex);
	// An index past the end gives null: with two notes, 0 and 1 are found and 2 is not.
	return index < mNotes.size() ? mNotes[index] : nullptr;
}

// A new model already has one service, so getNthService(0) can take notes at once.
PresenceModel::PresenceModel() : mServices{std::make_shared<PresenceService>()} {
}

KESTROVA_LOCKED_PROPERTY(PresenceModel, PresenceBasicStatus, getBasicStatus, setBasicStatus, mBasicStatus)
KESTROVA_LOCKED_GETTER(PresenceModel, std::shared_ptr<PresenceActivity>, getActivity, mActivity)

int PresenceModel::setActivity(int type, const std::string &description) {
	std::lock_guard<std::mutex> guard(mMutex);
	// A new object replaces the old one, so whoever still holds the earlier activity keeps its
	// values.
	mActivity = std::make_shared<PresenceActivity>(type, description);
	return 0;
}

unsigned int PresenceModel::getNbServices() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return unsigned(mServices.size());
}

std::shared_ptr<PresenceService> PresenceModel::getNthService(unsigned int index) const {
	std::lock_guard<std::mutex> guard(mMutex);
	return index < mServices.size() ? mServices[index] : nullptr;
}

// Gives the first note, in the order of services and then of notes, whose language matches in any
// case ("FR" finds "fr"); an empty lang takes the first note there is. The mutex must not be held
// here: the getters called below lock it themselves and would deadlock.
std::shared_ptr<PresenceNote> PresenceModel::getNote(const std::string &lang) const {
	const std::string wanted = text::lower(lang);
	for (unsigned int i = 0; i < getNbServices(); ++i) {
		const auto service = getNthService(i);
		for (unsigned int n = 0; n < service->getNbNotes(); ++n) {
			const auto note = service->getNthNote(n);
			if (wanted.empty() || text::lower(note->getLang()) == wanted) return note;
		}
	}
	return nullptr;
}

} // namespace kestrova
