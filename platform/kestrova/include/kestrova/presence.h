// Presence of the telephony core stand-in: a basic status, an optional activity and notes held
// by services. A model is made by the core (Core::createPresenceModel) with one service.
#pragma once

#include "kestrova/enums.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kestrova {

class PresenceNote {
public:
	PresenceNote(std::string content, std::string lang);
	std::string getContent() const;
	std::string getLang() const;

private:
	const std::string mContent;
	const std::string mLang;
};

class PresenceActivity {
public:
	// The activity types this program names; any other number may be carried.
	enum Type { Away = 1, Busy = 3, DoNotDisturb = 12, Offline = 14 };

	PresenceActivity(int type, std::string description);
	int getType() const;
	std::string getDescription() const;

private:
	const int mType;
	const std::string mDescription;
};

class PresenceService {
public:
	// 0.
	int addNote(const std::shared_ptr<PresenceNote> &note);
	unsigned int getNbNotes() const;
	// Null outside the notes.
	std::shared_ptr<PresenceNote> getNthNote(unsigned int index) const;

private:
	mutable std::mutex mMutex;
	std::vector<std::shared_ptr<PresenceNote>> mNotes;
};

class PresenceModel {
public:
	PresenceModel();

	PresenceBasicStatus getBasicStatus() const;
	void setBasicStatus(PresenceBasicStatus status);
	// Null without an activity.
	std::shared_ptr<PresenceActivity> getActivity() const;
	// Replaces the activity; 0.
	int setActivity(int type, const std::string &description);
	unsigned int getNbServices() const;
	// Null outside the services.
	std::shared_ptr<PresenceService> getNthService(unsigned int index) const;
	// The first note of the services in that language (exact, any letter case); "" takes the
	// first note whatever its language. Null when there is none.
	std::shared_ptr<PresenceNote> getNote(const std::string &lang) const;

private:
	mutable std::mutex mMutex;
	PresenceBasicStatus mBasicStatus = PresenceBasicStatus::Open;
	std::shared_ptr<PresenceActivity> mActivity;
	std::vector<std::shared_ptr<PresenceService>> mServices;
};

} // namespace kestrova
