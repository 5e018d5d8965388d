#include "kestrova/conference.h"

namespace kestrova {

ParticipantDevice::ParticipantDevice(std::shared_ptr<const Address> address) : mAddress(std::move(address)) {
}

std::shared_ptr<const Address> ParticipantDevice::getAddress() const {
	return mAddress;
}

Conference::Conference(std::shared_ptr<Participant> me) : mMe(std::move(me)) {
}

std::shared_ptr<Participant> Conference::getMe() const {
	return mMe;
}

std::string ConferenceInfo::getSubject() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mSubject;
}

void ConferenceInfo::setSubject(const std::string &subject) {
	std::lock_guard<std::mutex> guard(mMutex);
	mSubject = subject;
}

std::shared_ptr<const Address> ConferenceInfo::getUri() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mUri;
}

void ConferenceInfo::setUri(const std::shared_ptr<const Address> &uri) {
	std::lock_guard<std::mutex> guard(mMutex);
	mUri = uri;
}

} // namespace kestrova
