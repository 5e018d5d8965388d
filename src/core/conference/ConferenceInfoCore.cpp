#include "ConferenceInfoCore.h"

#include "app/App.h"
#include "tool/thread/ThreadHandoff.h"

#include <kestrova/conference.h>

DEFINE_ABSTRACT_OBJECT(ConferenceInfoCore)

QSharedPointer<ConferenceInfoCore> ConferenceInfoCore::create(const std::shared_ptr<kestrova::ConferenceInfo> &info) {
	auto *core = new ConferenceInfoCore(info);
	if (const App *app = App::getInstance()) core->moveToThread(app->thread());
	return QSharedPointer<ConferenceInfoCore>(core, &ThreadHandoff::deleteLater);
}

ConferenceInfoCore::ConferenceInfoCore(const std::shared_ptr<kestrova::ConferenceInfo> &info) {
	if (info) mState = static_cast<KestrovaEnums::ConferenceInfoState>(info->getState());
}

KestrovaEnums::ConferenceInfoState ConferenceInfoCore::getConferenceInfoState() const {
	return mState;
}
