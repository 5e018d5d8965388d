/*
 * Carries out file actions on one message content and reports their results through signals. A
 * download goes from downloadFile through targetPath, which picks a path inside the download
 * folder, to the message's monitor, which runs the transfer. openFile either starts that download
 * or passes the stored path to openLocal, which saveAs also uses to show its copy. The path kept
 * in mContent links these steps: downloadFile sets it, and createThumbnail, openFile and saveAs
 * read it.
 */
#include "ChatMessageContentModel.h"

#include "ChatMessageModel.h"
#include "model/cli/LogText.h"
#include "model/setting/SettingsModel.h"
#include "tool/KestrovaEnums.h"
#include "tool/UtilsBase.h"
#include "tool/file/FileNameLimit.h"
#include "tool/providers/ThumbnailProvider.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QUrl>
#include <kestrova/content.h>
#include <wholefile/WholeFileWriter.h>

DEFINE_ABSTRACT_OBJECT(ChatMessageContentModel)

namespace {
QString tr(const char *text) {
	return QCoreApplication::translate("ChatMessageContentModel", text);
}

// Callers that do not want the reason pass null, as openFile does.
void setError(QString *error, const QString &text) {
	if (error) *error = text;
}

// The states in which a received file may be fetched: delivered, read, after a transfer.
bool downloadable(kestrova::ChatMessage::State state) {
	constexpr unsigned Mask = 0x4f4; // 2, 4, 5, 6, 7, 10
	const int value = int(state);
	// The range test comes first because shifting by a negative or too large count is undefined.
	// The shift then brings the state's bit to the bottom: for 4, 0x4f4 >> 4 is 0x4f, which is
	// odd, so it is accepted; for 3 it is 0x9e, which is even, so it is refused.
	return value >= 0 && value <= 10 && (Mask >> value & 1u);
}

QString stateName(kestrova::ChatMessage::State state) {
	// A value the enum does not know has no key, which gives an empty string in the log.
	return QString::fromLatin1(QMetaEnum::fromType<KestrovaEnums::ChatMessageState>().valueToKey(int(state)));
}
} // namespace

ChatMessageContentModel::ChatMessageContentModel(const std::shared_ptr<kestrova::Content> &content,
                                                 const std::shared_ptr<ChatMessageModel> &messageModel)
    : mContent(content), mMessageModel(messageModel) {
	if (!mMessageModel) return;
	// With this as the context object, Qt drops the connection when the content model is
	// destroyed, so the lambda cannot run on a dead object even if the message model lives on.
	connect(mMessageModel.get(), &ChatMessageModel::msgStateChanged, this,
	        [this] { emit messageStateChanged(mMessageModel->getState()); });
}

ChatMessageContentModel::~ChatMessageContentModel() {
	Thread::mustBeInKestrovaThread("~" + getClassName());
}

std::shared_ptr<kestrova::Content> ChatMessageContentModel::getContent() const {
	return mContent;
}

std::shared_ptr<ChatMessageModel> ChatMessageContentModel::getChatMessageModel() const {
	return mMessageModel;
}

void ChatMessageContentModel::createThumbnail() {
	const QString path = UtilsBase::coreStringToAppString(mContent->getFilePath());
	if (path.isEmpty()) return;
	// A stored path alone does not count as downloaded: the file must exist on disk now, so one
	// deleted since is announced as false.
	emit wasDownloadedChanged(mContent, QFileInfo(path).isFile());
	emit thumbnailChanged(QStringLiteral("image://%1/%2").arg(ThumbnailProvider::ProviderId, path));
	emit filePathChanged(mContent, path);
}

QString ChatMessageContentModel::targetPath(const QString &name, bool *ok) const {
	const auto settings = SettingsModel::getInstance();
	const QString folder = SettingsModel::effectiveDownloadFolder(settings ? settings->getDownloadFolder() : QString());
	// A name from the network is a name, never a path: "../../x" must stay in the folder.
	const QString target = UtilsBase::getSafeFilePath(folder + FileNameLimit::safeName(name), ok);
	// Both sides are cleaned so that ".." elements are resolved before comparing. The added slash
	// makes the match end at a folder boundary: for the folder /home/a/files, /home/a/files-old/x
	// is refused although it starts with the same letters.
	if (!target.isEmpty() && !QDir::cleanPath(target).startsWith(QDir::cleanPath(folder) + "/")) {
		if (ok) *ok = false;
		return QString();
	}
	return target;
}

bool ChatMessageContentModel::downloadFile(const QString &name, QString *error) {
	// The name came with the message: the log gives its length only.
	qInfo().noquote() << log().arg("try to download") << LogText::length(name);
	if (!mMessageModel) {
		setError(error, tr("download_error_object_doesnt_exist"));
		return false;
	}
	const auto state = mMessageModel->getState();
	// Asking again during a transfer counts as success and leaves the running transfer and its
	// file path untouched, so this test must precede the choice of a new target.
	if (state == kestrova::ChatMessage::State::FileTransferInProgress) return true;
	if (!downloadable(state)) {
		qWarning().noquote() << log().arg("Wrong message state when requesting downloading, state=") + stateName(state);
		setError(error,
		         tr("download_file_server_error").arg(KestrovaEnums::toString(KestrovaEnums::fromKestrova(state))));
		return false;
	}
	bool ok = false;
	const QString target = targetPath(name, &ok);
	if (!ok) {
		qWarning().noquote() << log().arg("Unable to create safe file path for: %1.").arg(LogText::length(name));
		setError(error, tr("download_file_error_no_safe_file_path").arg(name));
		return false;
	}
	// downloadContent receives only the content, so the destination has to travel inside it.
	mContent->setFilePath(UtilsBase::appStringToCoreString(target));
	if (!mContent->isFileTransfer()) {
		qWarning().noquote() << log().arg("file transfer is not available");
		setError(error, tr("download_file_error_file_transfer_unavailable"));
		return false;
	}
	if (mContent->getName().empty()) {
		qWarning().noquote() << log().arg("content name is null, can't download it !");
		setError(error, tr("download_file_error_null_name"));
		return false;
	}
	qInfo().noquote() << log().arg("Download file : %1").arg(LogText::length(name));
	if (mMessageModel->mMonitor->downloadContent(mContent)) {
		qInfo().noquote() << log().arg("Download succeed : %1").arg(LogText::length(name));
		return true;
	}
	qWarning().noquote() << log().arg("Unable to download file of entry %1.").arg(LogText::length(name));
	setError(error, tr("download_file_error_unable_to_download").arg(name));
	return false;
}

void ChatMessageContentModel::cancelDownloadFile() {
	if (mMessageModel && mMessageModel->mMonitor) mMessageModel->mMonitor->cancelFileTransfer();
}

// The fallback is tried by a second call that has no fallback of its own, so there are at most two
// attempts before fileNotOpened.
void ChatMessageContentModel::openLocal(const QString &path, const QString &fallback) {
	// The desktop's launcher says whether an application took it; the answer comes later.
	mOpener.open(path, [this, path, fallback](bool opened) {
		if (opened) return;
		if (!fallback.isEmpty()) return openLocal(fallback, {});
		emit fileNotOpened(path);
	});
}

void ChatMessageContentModel::openFile(const QString &name, bool wasDownloaded, bool showDirectory) {
	if (mMessageModel) {
		const bool incoming = mMessageModel->mMonitor && !mMessageModel->mMonitor->isOutgoing();
		// An outgoing file with a path is opened even when wasDownloaded is false, since the
		// sender has it already. When a download is needed this call only starts it and opens
		// nothing; a refusal is logged but not reported to the caller.
		if ((!wasDownloaded && incoming) || mContent->getFilePath().empty()) {
			downloadFile(name, nullptr);
			return;
		}
	}
	const QFileInfo info(UtilsBase::coreStringToAppString(mContent->getFilePath()));
	// A received program or script is never handed to the desktop, which would run it.
	const bool openTheFile = !showDirectory && info.exists() && !UtilsBase::isExecutableFile(info.absoluteFilePath());
	if (openTheFile)
		openLocal(info.absoluteFilePath(), info.absolutePath());
	else
		openLocal(info.absolutePath(), {});
}

bool ChatMessageContentModel::saveAs(const QString &path) {
	// An encrypted file is saved from its plain copy, which goes afterwards.
	const QString exported =
	    mContent->isFileEncrypted() ? UtilsBase::coreStringToAppString(mContent->exportPlainFile()) : QString();
	const QString source = exported.isEmpty() ? UtilsBase::coreStringToAppString(mContent->getFilePath()) : exported;
	if (source.isEmpty()) {
		emit fileSavedChanged(false);
		return false;
	}
	// The path arrives percent-encoded, so "My%20file.pdf" becomes "My file.pdf", and a literal
	// percent sign must come as %25.
	const QString destination = QUrl::fromPercentEncoding(path.toUtf8());
	// A failed copy leaves the file that was there.
	QFile input(source);
	// The copy is attempted only once the source is open, so an unreadable source never touches
	// the destination.
	const bool result = input.open(QIODevice::ReadOnly) && WholeFileWriter::copy(input, destination);
	// Closed before the removal below, because Windows refuses to delete a file that is still
	// open.
	input.close();
	// The plain copy is removed after a failed save too, so no decrypted file stays behind. Only
	// the export is deleted, never the stored file.
	if (!exported.isEmpty()) QFile::remove(exported);
	if (result) openLocal(destination, {});
	emit fileSavedChanged(result);
	return result;
}

void ChatMessageContentModel::removeDownloadedFile(QString path) {
	// A file that is already gone is no error: the result of the removal is ignored, and neither
	// the content's path nor any signal changes.
	if (!path.isEmpty()) QFile::remove(path);
}
