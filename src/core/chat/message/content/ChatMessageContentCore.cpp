#include "ChatMessageContentCore.h"

#include "core/conference/ConferenceInfoCore.h"
#include "core/conference/ConferenceInfoGui.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/tool/ToolModel.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"
#include "tool/ValueChange.h"
#include "tool/providers/ThumbnailProvider.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <kestrova/address.h>
#include <kestrova/chat_message.h>
#include <kestrova/conference.h>
#include <kestrova/content.h>
#include <kestrova/factory.h>

DEFINE_ABSTRACT_OBJECT(ChatMessageContentCore)

namespace {
constexpr char Context[] = "ChatMessageContentCore";
const TranslatedText DownloadErrorTitle{QT_TRANSLATE_NOOP("ChatMessageContentCore", "info_popup_error_title"), "Error",
                                        Context};
const TranslatedText DownloadDefaultError{QT_TRANSLATE_NOOP("ChatMessageContentCore", "download_file_default_error"),
                                          "Error downloading file %1", Context};
const TranslatedText OpenErrorTitle{QT_TRANSLATE_NOOP("ChatMessageContentCore", "popup_error_title"), "Error", Context};
const TranslatedText OpenErrorMissing{
    QT_TRANSLATE_NOOP("ChatMessageContentCore", "popup_open_file_error_does_not_exist_message"),
    "Could not open file : unknown path %1", Context};
const TranslatedText OpenErrorNoApp{QT_TRANSLATE_NOOP("ChatMessageContentCore", "popup_open_file_error_no_app_message"),
                                    "No app on this computer could open %1.", Context};

// Core thread: the message's room, for the mentions of the rich text; null without one.
std::shared_ptr<kestrova::ChatRoom> roomOf(const ChatMessageContentModel &model) {
	const auto message = model.getChatMessageModel();
	return message && message->mMonitor ? message->mMonitor->getChatRoom() : nullptr;
}

QString thumbnailUrl(const QString &path) {
	return path.isEmpty() ? QString() : QStringLiteral("image://%1/%2").arg(ThumbnailProvider::ProviderId, path);
}
} // namespace

QSharedPointer<ChatMessageContentCore>
ChatMessageContentCore::create(const std::shared_ptr<kestrova::Content> &content,
                               const std::shared_ptr<ChatMessageModel> &messageModel) {
	QSharedPointer<ChatMessageContentCore> me(new ChatMessageContentCore(content, messageModel),
	                                          &ThreadHandoff::deleteLater);
	me->setSelf(me);
	if (QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

ChatMessageContentCore::ChatMessageContentCore(const std::shared_ptr<kestrova::Content> &content,
                                               const std::shared_ptr<ChatMessageModel> &messageModel) {
	Thread::mustBeInKestrovaThread(getClassName());
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	if (!content) return;
	const QString path = QDir::fromNativeSeparators(UtilsBase::coreStringToAppString(content->getFilePath()));
	mName = UtilsBase::coreStringToAppString(content->getName());
	if (mName.isEmpty() && !path.isEmpty()) mName = QFileInfo(path).baseName();
	mFilePath = path;
	mUtf8Text = UtilsBase::coreStringToAppString(content->getUtf8Text());
	mIsFile = content->isFile();
	mIsFileEncrypted = content->isFileEncrypted();
	mIsFileTransfer = content->isFileTransfer();
	mIsCalendar = content->isIcalendar();
	mIsMultipart = content->isMultipart();
	mIsText = content->isText();
	mIsVoiceRecording = content->isVoiceRecording();
	mFileDuration = content->getFileDuration();
	mFileSize = content->getFileSize();
	mIsVideo = UtilsBase::isVideo(mFilePath);
	mIsIncoming = messageModel && messageModel->mMonitor && !messageModel->mMonitor->isOutgoing();
	if (mIsCalendar) {
		const auto info = kestrova::Factory::get()->createConferenceInfoFromIcalendarContent(content);
		const auto sender = mIsIncoming ? messageModel->mMonitor->getFromAddress() : nullptr;
		const auto organizer = info ? info->getOrganizer() : nullptr;
		if (sender && !(organizer && organizer->weakEqual(sender)))
			mUnconfirmedSender = UtilsBase::coreStringToAppString(sender->asStringUriOnly());
		mConferenceInfo = ConferenceInfoCore::create(info);
	}
	const auto room = messageModel && messageModel->mMonitor ? messageModel->mMonitor->getChatRoom() : nullptr;
	mRichFormatText = ToolModel::encodeTextToQmlRichFormat(mUtf8Text, mSearchedTextPart, {}, room);
	mWasDownloaded = !mFilePath.isEmpty() && QFileInfo(mFilePath).isFile();
	mThumbnail = QUrl(thumbnailUrl(mFilePath));
	mContentModel = UtilsBase::makeQObject_ptr<ChatMessageContentModel>(content, messageModel);
}

ChatMessageContentCore::~ChatMessageContentCore() {
	if (mBridge) mBridge->disconnectBoth();
}

void ChatMessageContentCore::setSelf(const QSharedPointer<ChatMessageContentCore> &me) {
	if (!mContentModel) return; // a mirror of no content never changes
	mBridge = Bridge::create(me, mContentModel);
	connectRequests();
	connectEvents();
	// A file offered for download may already lie at its path: the check finds and shows it.
	if (mIsFileTransfer && !mWasDownloaded)
		Bridge::toModel(mBridge, [](ChatMessageContentModel &model) { model.createThumbnail(); });
}

void ChatMessageContentCore::connectRequests() {
	const QWeakPointer<Bridge> bridge = mBridge;
	ChatMessageContentModel *model = mContentModel.get();
	auto on = [this, model](auto signal, auto handler) { connect(this, signal, model, handler, Qt::DirectConnection); };
	on(&ChatMessageContentCore::lCreateThumbnail,
	   [bridge] { Bridge::toModel(bridge, [](ChatMessageContentModel &m) { m.createThumbnail(); }); });
	on(&ChatMessageContentCore::lDownloadFile, [this] { requestDownload(); });
	on(&ChatMessageContentCore::lCancelDownloadFile,
	   [bridge] { Bridge::toModel(bridge, [](ChatMessageContentModel &m) { m.cancelDownloadFile(); }); });
	on(&ChatMessageContentCore::lOpenFile, [this, bridge](bool showDirectory) {
		// An incoming file is not here before its download: opening it downloads it. Only a
		// file that should be on disk and is not is reported missing.
		if (mIsIncoming && !mWasDownloaded) return requestDownload();
		if (!checkFileExists()) return;
		const QString name = mName;
		const bool downloaded = mWasDownloaded;
		Bridge::toModel(bridge, [name, downloaded, showDirectory](ChatMessageContentModel &m) {
			m.openFile(name, downloaded, showDirectory);
		});
	});
	// The rich text depends on the message's room, a core-thread object: encoded there.
	connect(
	    this, &ChatMessageContentCore::searchedTextPartChanged, model,
	    [this, bridge] {
		    const QString text = mUtf8Text;
		    const QString part = mSearchedTextPart;
		    Bridge::toModel(bridge, [bridge, text, part](ChatMessageContentModel &m) {
			    const QString encoded = ToolModel::encodeTextToQmlRichFormat(text, part, {}, roomOf(m));
			    Bridge::toCore(bridge, [encoded](ChatMessageContentCore &core) { core.setRichFormatText(encoded); });
		    });
	    },
	    Qt::DirectConnection);
}

void ChatMessageContentCore::connectEvents() {
	const QWeakPointer<Bridge> bridge = mBridge;
	ChatMessageContentModel *model = mContentModel.get();
	auto on = [this, model](auto signal, auto handler) { connect(model, signal, this, handler, Qt::DirectConnection); };
	on(&ChatMessageContentModel::thumbnailChanged, [bridge](const QString &thumbnail) {
		Bridge::toCore(bridge, [thumbnail](ChatMessageContentCore &core) { core.setThumbnail(QUrl(thumbnail)); });
	});
	on(&ChatMessageContentModel::wasDownloadedChanged, [bridge](const auto &, bool downloaded) {
		Bridge::toCore(bridge, [downloaded](ChatMessageContentCore &core) { core.setWasDownloaded(downloaded); });
	});
	on(&ChatMessageContentModel::filePathChanged,
	   [bridge](const std::shared_ptr<kestrova::Content> &content, const QString &filePath) {
		   const bool isFile = content->isFile();
		   const bool isFileTransfer = content->isFileTransfer();
		   const bool isFileEncrypted = content->isFileEncrypted();
		   Bridge::toCore(bridge, [=](ChatMessageContentCore &core) {
			   core.setIsFile(isFile || QFileInfo(filePath).isFile());
			   core.setIsFileTransfer(isFileTransfer);
			   core.setIsFileEncrypted(isFileEncrypted);
			   core.setFilePath(filePath);
		   });
	   });
	// Named as the user knows the file, whichever of the file and its folder was tried last.
	on(&ChatMessageContentModel::fileNotOpened, [bridge](const QString &) {
		Bridge::toCore(bridge, [](ChatMessageContentCore &core) {
			UtilsBase::showInformationPopup(OpenErrorTitle.translated(), OpenErrorNoApp.translated().arg(core.mName),
			                                false);
		});
	});
	on(&ChatMessageContentModel::messageStateChanged, [bridge](kestrova::ChatMessage::State state) {
		const auto converted = KestrovaEnums::fromKestrova(state);
		Bridge::toCore(bridge, [converted](ChatMessageContentCore &core) { emit core.msgStateChanged(converted); });
	});
}

void ChatMessageContentCore::requestDownload() {
	const QString name = mName;
	const QWeakPointer<Bridge> bridge = mBridge;
	Bridge::toModel(bridge, [bridge, name](ChatMessageContentModel &m) {
		QString error;
		if (m.downloadFile(name, &error)) return;
		Bridge::toCore(bridge, [name, error](ChatMessageContentCore &) {
			const QString text = error.isEmpty() ? DownloadDefaultError.translated().arg(name) : error;
			UtilsBase::showInformationPopup(DownloadErrorTitle.translated(), text, false);
		});
	});
}

bool ChatMessageContentCore::checkFileExists() const {
	if (QFileInfo::exists(mFilePath)) return true;
	UtilsBase::showInformationPopup(OpenErrorTitle.translated(), OpenErrorMissing.translated().arg(mFilePath), false);
	return false;
}

// Values -----------------------------------------------------------------------------------------

QString ChatMessageContentCore::getName() const {
	return mName;
}

quint64 ChatMessageContentCore::getFileOffset() const {
	return mFileOffset;
}

void ChatMessageContentCore::setFileOffset(quint64 offset) {
	setIfChanged(mFileOffset, offset, [this] { emit fileOffsetChanged(); });
}

QUrl ChatMessageContentCore::getThumbnail() const {
	return mThumbnail;
}

void ChatMessageContentCore::setThumbnail(const QUrl &thumbnail) {
	setIfChanged(mThumbnail, thumbnail, [this] { emit thumbnailChanged(); });
}

bool ChatMessageContentCore::wasDownloaded() const {
	return mWasDownloaded;
}

void ChatMessageContentCore::setWasDownloaded(bool downloaded) {
	setIfChanged(mWasDownloaded, downloaded, [this, downloaded] { emit wasDownloadedChanged(downloaded); });
}

QString ChatMessageContentCore::getFilePath() const {
	return mFilePath;
}

void ChatMessageContentCore::setFilePath(const QString &path) {
	setIfChanged(mFilePath, QDir::fromNativeSeparators(path), [this] { emit filePathChanged(); });
}

QString ChatMessageContentCore::getUtf8Text() const {
	return mUtf8Text;
}

QString ChatMessageContentCore::getRichFormatText() const {
	return mRichFormatText;
}

void ChatMessageContentCore::setRichFormatText(const QString &text) {
	setIfChanged(mRichFormatText, text, [this] { emit richFormatTextChanged(); });
}

QString ChatMessageContentCore::getSearchedTextPart() const {
	return mSearchedTextPart;
}

void ChatMessageContentCore::setSearchedTextPart(const QString &searchedTextPart) {
	setIfChanged(mSearchedTextPart, searchedTextPart, [this] { emit searchedTextPartChanged(); });
}

bool ChatMessageContentCore::isFile() const {
	return mIsFile;
}

void ChatMessageContentCore::setIsFile(bool isFile) {
	setIfChanged(mIsFile, isFile, [this] { emit isFileChanged(); });
}

bool ChatMessageContentCore::isFileEncrypted() const {
	return mIsFileEncrypted;
}

void ChatMessageContentCore::setIsFileEncrypted(bool encrypted) {
	setIfChanged(mIsFileEncrypted, encrypted, [this] { emit isFileEncryptedChanged(); });
}

bool ChatMessageContentCore::isFileTransfer() const {
	return mIsFileTransfer;
}

void ChatMessageContentCore::setIsFileTransfer(bool isFileTransfer) {
	setIfChanged(mIsFileTransfer, isFileTransfer, [this] { emit isFileTransferChanged(); });
}

bool ChatMessageContentCore::isCalendar() const {
	return mIsCalendar;
}

ConferenceInfoGui *ChatMessageContentCore::getConferenceInfoGui() const {
	return mConferenceInfo ? new ConferenceInfoGui(mConferenceInfo) : nullptr;
}

QSharedPointer<ConferenceInfoCore> ChatMessageContentCore::getConferenceInfoCore() const {
	return mConferenceInfo;
}

QString ChatMessageContentCore::getUnconfirmedSender() const {
	return mUnconfirmedSender;
}

bool ChatMessageContentCore::isMultipart() const {
	return mIsMultipart;
}

bool ChatMessageContentCore::isText() const {
	return mIsText;
}

bool ChatMessageContentCore::isVideo() const {
	return mIsVideo;
}

bool ChatMessageContentCore::isVoiceRecording() const {
	return mIsVoiceRecording;
}

int ChatMessageContentCore::getFileDuration() const {
	return mFileDuration;
}

quint64 ChatMessageContentCore::getFileSize() const {
	return mFileSize;
}

std::shared_ptr<ChatMessageContentModel> ChatMessageContentCore::getContentModel() const {
	return mContentModel;
}
