// When live voice and voice notes may start: the controller's gate, the microphone permission and
// the voice ticket, with stale answers dropped by the generations they captured.
#include "OrvelleSupervisor.h"

#include "service/OrvelleSupervisorTransfer.h"
#include "service/OrvelleSupervisorVoice.h"
#include "service/OrvelleVoiceRecording.h"

#include <QDir>
#include <QPointer>

namespace {
const char CallOrFile[] = "End your phone call or finish the selected file before starting voice.";
const char NoMicrophone[] = "Allow microphone access in your sound settings before starting voice.";
const char CouldNotConnect[] = "Voice could not connect. Tap the microphone to try again.";
} // namespace

void OrvelleSupervisor::setAudioBackend(std::shared_ptr<OrvelleAudioBackend> backend) {
	mVoice->setBackend(backend);
	mRecording->setBackend(std::move(backend));
}

void OrvelleSupervisor::startVoice() {
	const QString recording = mRecording->getState();
	if (mBatch.busy() || recording == u"recording" || recording == u"requesting" || !writable(false)) return;
	if (!mVisible || !mVoiceTicketProvider || mCallActive || mTransfer->isSelected()) {
		failure(QString::fromUtf8(CallOrFile), General);
		return;
	}
	const quint64 voice = ++mVoiceGeneration;
	mVoiceStarting = true;
	emit changed();
	const QPointer<OrvelleSupervisor> self(this);
	const quint64 request = mRequestGeneration;
	const quint64 consent = mConsentGeneration;
	mVoice->permission([self, request, consent, voice](bool granted) {
		if (self) self->voicePermissionAnswered(granted, request, consent, voice);
	});
}

void OrvelleSupervisor::voicePermissionAnswered(bool granted, quint64 request, quint64 consent, quint64 voice) {
	if (request != mRequestGeneration || voice != mVoiceGeneration) return;
	if (!granted || !mConsent || consent != mConsentGeneration || !mVisible || mCallActive) {
		mVoiceStarting = false;
		failure(QString::fromUtf8(NoMicrophone), General);
		return;
	}
	const QJsonObject body{{"conversationId", mConversationId}, {"requestId", newId()}, {"locale", "en-US"}};
	const QPointer<OrvelleSupervisor> self(this);
	mVoiceTicketProvider(body,
	                     [self, request, consent, voice](int status, const QJsonObject &ticket, const QString &token) {
		                     if (self) self->voiceTicketAnswered(status, ticket, token, request, consent, voice);
	                     });
}

void OrvelleSupervisor::voiceTicketAnswered(int status, const QJsonObject &ticket, const QString &token,
                                            quint64 request, quint64 consent, quint64 voice) {
	if (request != mRequestGeneration || voice != mVoiceGeneration) return;
	mVoiceStarting = false;
	if (mConsent && consent == mConsentGeneration && mVisible && !mCallActive) {
		if (status >= 200 && status <= 299)
			mVoice->start(mBase, token, ticket);
		else
			failure(QString::fromUtf8(CouldNotConnect), General);
	}
	// Announced once the session runs: a start passes to live voice without a moment of neither.
	emit changed();
}

void OrvelleSupervisor::stopVoice() {
	++mVoiceGeneration;
	mVoiceStarting = false;
	mVoice->stop();
	emit changed();
}

void OrvelleSupervisor::startRecording() {
	// The service must accept "audio/wav" attachments, and the transfer must hold nothing.
	if (!mAuthorized || !mConversationReady || mConversationUnavailable || !mVisible || mCallActive || mVoiceStarting ||
	    mVoice->active() || mTransfer->isSelected() || mTransfer->isBusy() || !mTransfer->hasAudioRecording() ||
	    mBatch.busy())
		return;
	mRecording->start(mMediaFolder.isEmpty() ? QString() : QDir(mMediaFolder).filePath(storageKey() + "/recordings"));
}

void OrvelleSupervisor::attachRecording() {
	const QUrl file = mRecording->getFile();
	if (!mAuthorized || !mConversationReady || mConversationUnavailable || mTransfer->isSelected() || file.isEmpty())
		return;
	// The transfer makes its own private copy; its staged signal then discards the recorder's take.
	mTransfer->select(file);
}
