#include "ConferenceInfoCore.h"

#include "app/App.h"
#include "tool/thread/ThreadHandoff.h"

#include <kestrova/conference.h>

DEFINE_ABSTRACT_OBJECT(ConferenceInfoCore)

QSharedPointer<ConferenceInfoCore> ConferenceInfoCore::create(const std::shared_ptr<kestrova::ConferenceInfo> &info) {
	return ThreadHandoff::shareInThreadOf(new ConferenceInfoCore(info), App::getInstance());
}

ConferenceInfoCore::ConferenceInfoCore(const std::shared_ptr<kestrova::ConferenceInfo> &info) {
	if (info) mState = static_cast<KestrovaEnums::ConferenceInfoState>(info->getState());
}

KestrovaEnums::ConferenceInfoState ConferenceInfoCore::getConferenceInfoState() const {
	return mState;
}
