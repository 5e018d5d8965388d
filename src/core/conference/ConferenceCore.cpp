#include "ConferenceCore.h"

#include "app/App.h"
#include "core/participant/ParticipantCore.h"
#include "tool/Utils.h"
#include "tool/thread/ThreadHandoff.h"

#include <QQmlEngine>
#include <kestrova/conference.h>

DEFINE_ABSTRACT_OBJECT(ConferenceCore)

QSharedPointer<ConferenceCore> ConferenceCore::create(const std::shared_ptr<kestrova::Conference> &conference) {
	if (!conference) return nullptr;
	auto *core = new ConferenceCore();
	core->mSubject = Utils::coreStringToAppString(conference->getSubject());
	core->mRecording = conference->isRecording();
	core->mMe = ParticipantCore::create(conference->getMe());
	QQmlEngine::setObjectOwnership(core, QQmlEngine::CppOwnership);
	return ThreadHandoff::shareInThreadOf(core, App::getInstance());
}

QString ConferenceCore::getSubject() const {
	return mSubject;
}

void ConferenceCore::setSubject(const QString &subject) {
	if (mSubject == subject) return;
	mSubject = subject;
	emit subjectChanged();
}

bool ConferenceCore::isRecording() const {
	return mRecording;
}

void ConferenceCore::setRecording(bool recording) {
	if (mRecording == recording) return;
	mRecording = recording;
	emit isRecordingChanged();
}

QSharedPointer<ParticipantCore> ConferenceCore::getMe() const {
	return mMe;
}
