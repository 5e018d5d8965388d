#include "ChatMessageContentList.h"

#include "ChatMessageContentCore.h"
#include "ChatMessageContentGui.h"
#include "core/chat/message/ChatMessageCore.h"
#include "core/chat/message/ChatMessageGui.h"
#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJSEngine>
#include <QMimeDatabase>
#include <QMutex>
#include <kestrova/content.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(ChatMessageContentList)

namespace {
constexpr char Context[] = "ChatMessageContentList";
const TranslatedText ErrorTitle{QT_TRANSLATE_NOOP("ChatMessageContentList", "popup_error_title"), "Error adding file",
                                Context};
const TranslatedText PathNotFound{
    QT_TRANSLATE_NOOP("ChatMessageContentList", "popup_error_path_does_not_exist_message"), "File was not found: %1",
    Context};
const TranslatedText FilesNotFound{
    QT_TRANSLATE_NOOP("ChatMessageContentList", "popup_error_nb_files_not_found_message"), "%1 files were not found",
    Context};
const TranslatedText UnsupportedFile{
    QT_TRANSLATE_NOOP("ChatMessageContentList", "popup_error_unsupported_file_message"),
    "Unable to get supported mime type for: `%1`.", Context};
const TranslatedText UnsupportedFiles{
    QT_TRANSLATE_NOOP("ChatMessageContentList", "popup_error_unsupported_files_message"),
    "Unable to get supported mime type for %1 files.", Context};

// A plural text of the catalogue, "%n" filled with count; the English forms stand in without one.
QString plural(const char *id, const char *one, const char *several, int count) {
	const QString translation = QCoreApplication::translate(Context, id, nullptr, count);
	if (translation != QLatin1String(id)) return translation;
	return QString::fromUtf8(count == 1 ? one : several).replace(QLatin1String("%n"), QString::number(count));
}

QString tooManyFiles(int ignored) {
	return plural(QT_TRANSLATE_N_NOOP("ChatMessageContentList", "popup_error_max_files_count_message"),
	              "You can send 12 files maximum at a time. %n file was ignored",
	              "You can send 12 files maximum at a time. %n files were ignored", ignored);
}

QString tooBig(int count) {
	return plural(QT_TRANSLATE_N_NOOP("ChatMessageContentList", "popup_error_file_too_big_message"),
	              "%n files were ignored cause they exceed the maximum size. (Size limit=%2)",
	              "%n files were ignored cause they exceed the maximum size. (Size limit=%2)", count)
	    .replace(QLatin1String("%2"), QString::number(ChatMessageContentList::MaxFileSize));
}

void showError(const QString &message) {
	UtilsBase::showInformationPopup(ErrorTitle.translated(), message, false);
}

QMutex gMimeMutex;
std::function<QString(const QString &)> gMimeTypeReader;

QString mimeTypeName(const QString &path) {
	{
		QMutexLocker guard(&gMimeMutex);
		if (gMimeTypeReader) return gMimeTypeReader(path);
	}
	return QMimeDatabase().mimeTypeForFile(path).name();
}
} // namespace

void ChatMessageContentList::setMimeTypeReader(std::function<QString(const QString &)> reader) {
	QMutexLocker guard(&gMimeMutex);
	gMimeTypeReader = std::move(reader);
}

QSharedPointer<ChatMessageContentList> ChatMessageContentList::create() {
	auto list = ThreadHandoff::shareInThreadOf(new ChatMessageContentList(), QCoreApplication::instance());
	list->setSelf(list);
	return list;
}

ChatMessageContentList::ChatMessageContentList() : ListProxy(nullptr) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

ChatMessageContentList::~ChatMessageContentList() {
	mRows.clear();
}

void ChatMessageContentList::setSelf(QSharedPointer<ChatMessageContentList> me) {
	if (mBridge) mBridge->disconnectBoth();
	mBridge = Bridge::create(me, CoreModel::getInstance());
	connect(this, &ChatMessageContentList::lUpdate, this, &ChatMessageContentList::refresh, Qt::DirectConnection);
	connect(this, &ChatMessageContentList::lAddFiles, this, &ChatMessageContentList::addFiles, Qt::DirectConnection);
	emit lUpdate();
}

ChatMessageGui *ChatMessageContentList::getChatMessage() const {
	return mChatMessage ? new ChatMessageGui(mChatMessage) : nullptr;
}

QSharedPointer<ChatMessageCore> ChatMessageContentList::getChatMessageCore() const {
	return mChatMessage;
}

void ChatMessageContentList::setChatMessageGui(ChatMessageGui *message) {
	setChatMessageCore(message ? message->getCore() : nullptr);
}

void ChatMessageContentList::setChatMessageCore(QSharedPointer<ChatMessageCore> message) {
	if (mChatMessage == message) return;
	mChatMessage = std::move(message);
	emit chatMessageChanged();
	emit lUpdate();
}

void ChatMessageContentList::refresh() {
	for (const auto &content : getSharedList<ChatMessageContentCore>()) {
		if (!content) continue;
		disconnect(content.get(), &ChatMessageContentCore::wasDownloadedChanged, this, nullptr);
		disconnect(content.get(), &ChatMessageContentCore::thumbnailChanged, this, nullptr);
	}
	if (!mChatMessage) return;
	const auto contents = mChatMessage->getChatMessageContentList();
	for (const auto &content : contents) {
		ChatMessageContentCore *raw = content.get();
		connect(raw, &ChatMessageContentCore::wasDownloadedChanged, this, [raw](bool downloaded) {
			if (downloaded) emit raw->lCreateThumbnail(false);
		});
		connect(raw, &ChatMessageContentCore::thumbnailChanged, this, &ChatMessageContentList::lUpdate);
	}
	resetData(contents);
}

void ChatMessageContentList::addFiles(const QStringList &paths) {
	Thread::mustBeInMainThread(log().arg("addFiles"));
	const int listed = rowCount();
	QStringList accepted;
	int missing = 0;
	int refused = 0;
	QString missingPath;
	for (const QString &path : paths) {
		if (!QFileInfo::exists(path)) {
			++missing;
			missingPath = path;
		} else if (accepted.size() > MaxFiles - 1 - listed) {
			++refused;
		} else {
			accepted << path;
		}
	}
	if (missing == 1)
		showError(PathNotFound.translated().arg(missingPath));
	else if (missing > 1)
		showError(FilesNotFound.translated().arg(missing));
	if (refused > 0) showError(tooManyFiles(refused));

	const QWeakPointer<Bridge> bridge = mBridge;
	if (!mBridge) return;
	mBridge->invokeToModel([bridge, accepted] {
		auto contents = createContents(accepted);
		const auto back = bridge.toStrongRef();
		if (!back) return;
		back->invokeToCore([back, contents] { back->mCore->insertContents(contents); });
	});
}

QList<QSharedPointer<ChatMessageContentCore>> ChatMessageContentList::createContents(const QStringList &paths) {
	Thread::mustBeInKestrovaThread(QStringLiteral("[ChatMessageContentList]: createContents"));
	const auto core = CoreModel::currentCore();
	QList<QSharedPointer<ChatMessageContentCore>> contents;
	int tooLarge = 0;
	int unsupported = 0;
	QString unsupportedPath;
	for (const QString &path : paths) {
		const QFileInfo file(path);
		const qint64 size = file.size();
		if (size > MaxFileSize) {
			++tooLarge;
			qWarning().noquote()
			    << QStringLiteral("[ChatMessageContentList]: Unable to send file. (Size limit=%1)").arg(MaxFileSize);
			continue;
		}
		const QStringList mime = mimeTypeName(path).split('/', Qt::KeepEmptyParts);
		if (mime.size() != 2) {
			++unsupported;
			unsupportedPath = path;
			// A file the user chose: its name may say what it holds.
			qWarning().noquote() << QStringLiteral(
			                            "[ChatMessageContentList]: Unable to get supported mime type for: %1.")
			                            .arg(LogText::length(path));
			continue;
		}
		if (!core) continue;
		auto content = core->createContent();
		content->setType(UtilsBase::appStringToCoreString(mime.at(0)));
		content->setSubtype(UtilsBase::appStringToCoreString(mime.at(1)));
		content->setSize(size_t(size));
		content->setName(file.fileName().toStdString());
		content->setFilePath(UtilsBase::appStringToCoreString(path));
		contents << ChatMessageContentCore::create(content, nullptr);
	}
	if (tooLarge > 0) showError(tooBig(tooLarge));
	if (unsupported == 1)
		showError(UnsupportedFile.translated().arg(unsupportedPath));
	else if (unsupported > 1)
		showError(UnsupportedFiles.translated().arg(unsupported));
	return contents;
}

void ChatMessageContentList::insertContents(const QList<QSharedPointer<ChatMessageContentCore>> &contents) {
	for (const auto &content : contents) {
		ChatMessageContentCore *raw = content.get();
		connect(raw, &ChatMessageContentCore::isFileChanged, this, [this, raw] {
			int row = -1;
			get(raw, &row);
			if (row < 0) return;
			const QModelIndex changed = index(row);
			emit dataChanged(changed, changed);
		});
		add(content);
		emit raw->lCreateThumbnail(true);
	}
}

QVariant ChatMessageContentList::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.row() >= rowCount() || role != 0) return {};
	return QVariant::fromValue(new ChatMessageContentGui(getAt<ChatMessageContentCore>(index.row())));
}
