// Message summaries of ToolModel: the one line that stands for a message in notifications,
// conversation lists and replies; and the codec hooks of the start-up.
#include "ToolModel.h"

#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <kestrova/chat_message.h>
#include <kestrova/content.h>
#include <kestrova/factory.h>

namespace {
const QString Log = QStringLiteral("[ToolModel]: %1");

// What one content says; `final` tells whether it ends the walk over a list, `fileName` is set
// for a file, which only adds to the names gathered.
struct ContentSummary {
	QString text;
	bool final = false;
	QString fileName;
};

// The order of the tests decides when a content answers to several of them; the first match wins.
// The default result, empty and not final, lets a walk over a list go on.
ContentSummary summarise(const std::shared_ptr<kestrova::Content> &content) {
	if (!content) return {};
	if (content->isText()) {
		const QString text = UtilsBase::coreStringToAppString(content->getUtf8Text());
		// Empty text does not end the walk: an empty text followed by "photo.jpg" is summarised as
		// "photo.jpg".
		return {text, !text.isEmpty(), {}};
	}
	// Tested before the file kinds, so a recording that is also a file shows its duration and not
	// its file name.
	if (content->isVoiceRecording())
		return {ToolModel::tr("voice_recording_duration").arg(UtilsBase::formatDuration(content->getFileDuration())),
		        true,
		        {}};
	if (content->isFile() || content->isFileTransfer() || content->isFileEncrypted()) {
		const QString name = UtilsBase::coreStringToAppString(content->getName());
		// The name is given twice: the overload for a single content returns text, while the walk
		// over a list gathers fileName.
		return {name, false, name};
	}
	if (content->isIcalendar()) {
		const auto meeting = kestrova::Factory::get()->createConferenceInfoFromIcalendarContent(content);
		if (!meeting) {
			qWarning().noquote() << Log.arg("A meeting invitation that cannot be read is left out of the summary.");
			return {};
		}
		switch (KestrovaEnums::fromKestrova(meeting->getState())) {
		case KestrovaEnums::ConferenceInfoState::New:
			return {ToolModel::tr("conference_invitation"), true, {}};
		case KestrovaEnums::ConferenceInfoState::Updated:
			return {ToolModel::tr("conference_invitation_updated"), true, {}};
		case KestrovaEnums::ConferenceInfoState::Cancelled:
			return {ToolModel::tr("conference_invitation_cancelled"), true, {}};
		}
		return {};
	}
	// The parts are walked by the same rules, and their result ends the outer walk even when it is
	// empty.
	if (content->isMultipart()) return {ToolModel::getMessageFromContent(content->getParts()), true, {}};
	return {};
}
} // namespace

// The first final summary wins and discards the names gathered before it: "a.pdf" and "b.png" give
// "a.pdf, b.png", but "a.pdf" followed by the text "Hi" gives "Hi". Nothing to show gives an empty
// string.
QString ToolModel::getMessageFromContent(const std::list<std::shared_ptr<kestrova::Content>> &contents) {
	Thread::mustBeInKestrovaThread(QStringLiteral("%1 : %2").arg(gClassName, Q_FUNC_INFO));
	QString fileNames;
	for (const auto &content : contents) {
		const ContentSummary summary = summarise(content);
		if (summary.final) return summary.text;
		if (summary.fileName.isEmpty()) continue;
		if (!fileNames.isEmpty()) fileNames += QStringLiteral(", ");
		fileNames += summary.fileName;
	}
	return fileNames;
}

QString ToolModel::getMessageFromContent(const std::shared_ptr<kestrova::Content> &content) {
	Thread::mustBeInKestrovaThread(QStringLiteral("%1 : %2").arg(gClassName, Q_FUNC_INFO));
	return summarise(content).text;
}

QString ToolModel::getMessageFromMessage(const std::shared_ptr<kestrova::ChatMessage> &message) {
	if (!message) {
		qWarning().noquote() << Log.arg("No message to summarise.");
		return QString();
	}
	// Comes before the contents are read, so that whatever a retracted message still holds is not
	// shown; the label depends on who sent it.
	if (message->isRetracted())
		return message->isOutgoing() ? tr("conversation_message_content_deleted_by_us_label")
		                             : tr("conversation_message_content_deleted_label");
	return getMessageFromContent(message->getContents());
}

void ToolModel::loadDownloadedCodecs() {
	Thread::mustBeInKestrovaThread(QStringLiteral("%1 : %2").arg(gClassName, Q_FUNC_INFO));
}

void ToolModel::updateCodecs() {
	Thread::mustBeInKestrovaThread(QStringLiteral("%1 : %2").arg(gClassName, Q_FUNC_INFO));
}
