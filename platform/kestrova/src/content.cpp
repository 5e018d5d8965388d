/*
 * Builds the pieces a message is made of and prepares them for being offered, received and kept.
 * One class serves every kind of content: the create functions set flags and fields, and the query
 * methods read them back. ContentAccess works on the private fields: offered turns files into
 * downloads, downloaded turns one back into a file, and taken cleans a list and bounds its depth
 * and size, falling back to a single text file. Which paths count as encrypted, and whether
 * exports fail, is process-wide state set through sim and guarded by one mutex.
 */
#include "kestrova/content.h"
#include "chat_internal.h"
#include "kestrova/base.h"
#include "kestrova/conference.h"
#include "kestrova/factory.h"
#include "kestrova/sim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <functional>
#include <mutex>
#include <set>
#include <vector>

namespace kestrova {
namespace {
// Guards the two variables below, which all contents of the process share. The fields of a Content
// are read and written without it.
std::mutex gContentMutex;
// Keyed by the exact text of the path: "/tmp/a" and "/tmp/./a" are two entries, though they name
// one file.
std::set<std::string> gEncryptedFiles;
bool gExportFails = false;
} // namespace

Content::Content(std::string filePath) : mFilePath(std::move(filePath)) {
}

std::shared_ptr<Content> Content::createText(const std::string &utf8Text) {
	auto content = std::make_shared<Content>(std::string());
	content->mText = utf8Text;
	content->mIsText = true;
	return content;
}

std::shared_ptr<Content> Content::createVoiceRecording(const std::string &filePath, int durationMs) {
	auto content = std::make_shared<Content>(filePath);
	// isVoiceRecording takes any duration from 0 up as a recording, so a negative one becomes 0:
	// kept at -5, this content would count as a plain file.
	content->mVoiceDurationMs = durationMs < 0 ? 0 : durationMs;
	return content;
}

std::shared_ptr<Content> Content::createFileTransfer(const std::string &name) {
	auto content = std::make_shared<Content>(std::string());
	content->mName = name;
	// While this flag is set isFile answers false, even once a path is given;
	// ContentAccess::downloaded clears it.
	content->mIsFileTransfer = true;
	return content;
}

std::shared_ptr<Content> Content::createIcalendar(std::shared_ptr<ConferenceInfo> meeting) {
	auto content = std::make_shared<Content>(std::string());
	// The meeting is shared, not copied: Factory::createConferenceInfoFromIcalendarContent hands
	// back this same object.
	content->mMeeting = std::move(meeting);
	content->mIsIcalendar = true;
	return content;
}

std::shared_ptr<Content> Content::createMultipart(std::list<std::shared_ptr<Content>> parts) {
	auto content = std::make_shared<Content>(std::string());
	content->mParts = std::move(parts);
	content->mIsMultipart = true;
	return content;
}

std::shared_ptr<Content> Content::clone() const {
	// A shallow copy: the parts and the meeting are the same objects in both. Code that wants
	// other parts must replace the list, as ContentAccess::offered does.
	return std::make_shared<Content>(*this);
}

bool Content::isText() const {
	return mIsText;
}

bool Content::isFile() const {
	// Goes by the path alone and asks nothing of the disk: the file may be gone.
	return !mFilePath.empty() && !mIsFileTransfer;
}

bool Content::isFileTransfer() const {
	return mIsFileTransfer;
}

bool Content::isVoiceRecording() const {
	return mVoiceDurationMs >= 0;
}

bool Content::isIcalendar() const {
	return mIsIcalendar;
}

bool Content::isMultipart() const {
	return mIsMultipart;
}

std::string Content::getUtf8Text() const {
	return mText;
}

std::string Content::getName() const {
	// A file offered for download is known by the name it was offered under.
	if (!mName.empty() || mFilePath.empty() || mIsFileTransfer) return mName;
	return QFileInfo(QString::fromStdString(mFilePath)).fileName().toStdString();
}

int Content::getFileDuration() const {
	return mVoiceDurationMs < 0 ? 0 : mVoiceDurationMs;
}

std::list<std::shared_ptr<Content>> Content::getParts() const {
	return mParts;
}

std::string Content::getType() const {
	return mType;
}

void Content::setType(const std::string &type) {
	mType = type;
}

std::string Content::getSubtype() const {
	return mSubtype;
}

void Content::setSubtype(const std::string &subtype) {
	mSubtype = subtype;
}

void Content::setName(const std::string &name) {
	mName = name;
}

size_t Content::getSize() const {
	// A size of 0 means none was set, so a file then reports its size on disk at each call. A size
	// that was set wins, even when the file has changed since.
	if (mSize != 0 || !isFile()) return mSize;
	const QFileInfo info(QString::fromStdString(mFilePath));
	return info.isFile() ? size_t(info.size()) : 0;
}

void Content::setSize(size_t size) {
	mSize = size;
}

size_t Content::getFileSize() const {
	return isFile() || isFileTransfer() ? getSize() : 0;
}

std::string Content::getFilePath() const {
	return mFilePath;
}

void Content::setFilePath(const std::string &filePath) {
	mFilePath = filePath;
}

bool Content::isFileEncrypted() const {
	std::lock_guard<std::mutex> guard(gContentMutex);
	return gEncryptedFiles.count(mFilePath) > 0;
}

// Copies the file into a new temporary one and returns its path, or "" when any step fails. The
// copy outlives the call, and nothing here deletes it later.
std::string Content::exportPlainFile() const {
	{
		// Held only while the flag is read, so copying a large file does not hold up other
		// threads.
		std::lock_guard<std::mutex> guard(gContentMutex);
		if (gExportFails) return {};
	}
	QFile source(QString::fromStdString(mFilePath));
	if (!source.open(QIODevice::ReadOnly)) return {};
	// The original name stays at the end, so the suffix survives: "photo.png" becomes something
	// like "kestrova_AbC123_photo.png".
	QTemporaryFile copy(QDir::tempPath() + "/kestrova_XXXXXX_" + QFileInfo(source).fileName());
	// Otherwise the file would vanish as copy goes out of scope. It also means that a failed copy
	// has to be removed by hand below.
	copy.setAutoRemove(false);
	// All of it, on the disk: a copy cut short by a full disk is no export of the file.
	const QByteArray bytes = source.readAll();
	// write may only fill a buffer, so flush is needed to learn of a disk error.
	if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
		copy.remove();
		return {};
	}
	return copy.fileName().toStdString();
}

std::shared_ptr<Content> Factory::createContentFromFile(const std::string &filePath) {
	// A folder or a missing file gives null.
	if (filePath.empty() || !QFileInfo(QString::fromStdString(filePath)).isFile()) return nullptr;
	return std::make_shared<Content>(filePath);
}

std::shared_ptr<ConferenceInfo>
Factory::createConferenceInfoFromIcalendarContent(const std::shared_ptr<Content> &content) {
	return content && content->mIsIcalendar ? content->mMeeting : nullptr;
}

// Library side ----------------------------------------------------------------------------------

std::shared_ptr<Content> ContentAccess::offered(const std::shared_ptr<Content> &content, const std::string &key) {
	auto copy = content->clone();
	// The clone still points at the original's parts. They are replaced by offered copies, each
	// under the key it already carries; null parts are dropped.
	copy->mParts.clear();
	for (const auto &part : content->mParts)
		if (part) copy->mParts.push_back(offered(part, serverKey(part)));
	// For a content that is neither file nor transfer, key is not used.
	if (!content->isFile() && !content->isFileTransfer()) return copy;
	// Both are read from the original, which may derive them from its path: a file "/tmp/cat.png"
	// of 2048 bytes becomes a transfer named "cat.png" of size 2048, with no path.
	copy->mName = content->getName();
	copy->mSize = content->getSize();
	copy->mFilePath.clear();
	copy->mIsFileTransfer = true;
	copy->mServerKey = key;
	return copy;
}

std::string ContentAccess::serverKey(const std::shared_ptr<const Content> &content) {
	return content->mServerKey;
}

void ContentAccess::downloaded(const std::shared_ptr<Content> &content) {
	// Only the flag goes. The content counts as a file from now on if its path has been set as
	// well.
	content->mIsFileTransfer = false;
}

void ContentAccess::setServerKey(const std::shared_ptr<Content> &content, const std::string &key) {
	content->mServerKey = key;
}

void ContentAccess::setVoiceDuration(const std::shared_ptr<Content> &content, int durationMs) {
	// Stored as given, unlike in createVoiceRecording: a negative value makes the content no
	// recording.
	content->mVoiceDurationMs = durationMs;
}

bool ContentAccess::isMedia(const std::shared_ptr<const Content> &content) {
	if (content->mType == "image" || content->mType == "video") return true;
	// A type that was given decides by itself. The name counts only without one: "a.png" of type
	// "application" is no media.
	if (!content->mType.empty()) return false;
	static const std::set<QString> mediaSuffixes = {"png", "jpg", "jpeg", "gif",  "webp", "bmp",
	                                                "svg", "mp4", "mkv",  "webm", "avi",  "mov"};
	return mediaSuffixes.count(QFileInfo(QString::fromStdString(content->getName())).suffix().toLower()) > 0;
}

namespace {
// Bytes a content takes in the history file, its parts aside: its texts, and room for its other
// fields.
size_t storedBytes(const std::shared_ptr<const Content> &content) {
	// A flat allowance for each content: one holding only the text "hello" counts as 256 + 5 = 261
	// bytes.
	constexpr size_t Fields = 256;
	return Fields + content->getUtf8Text().size() + content->getName().size() + content->getType().size() +
	       content->getSubtype().size() + content->getFilePath().size() + ContentAccess::serverKey(content).size();
}

// Every content of contents and beneath them, parents first.
std::vector<std::shared_ptr<Content>> everyContent(const std::list<std::shared_ptr<Content>> &contents) {
	// An explicit stack replaces recursion, so deep nesting costs heap and not call stack. Lists
	// are pushed in reverse to come off in order: A with parts B and C, followed by D, gives A, B,
	// C, D.
	std::vector<std::shared_ptr<Content>> all;
	std::vector<std::shared_ptr<Content>> pending(contents.rbegin(), contents.rend());
	while (!pending.empty()) {
		auto content = std::move(pending.back());
		pending.pop_back();
		if (!content) continue;
		const auto parts = content->getParts();
		pending.insert(pending.end(), parts.rbegin(), parts.rend());
		all.push_back(std::move(content));
	}
	return all;
}

// The folder a message kept as a file goes to: the one received files go to.
QString receivedFilesFolder() {
	const QString folder = QString::fromStdString(Factory::get()->getDownloadDir());
	return !folder.isEmpty() && QDir().mkpath(folder) ? folder : QDir::tempPath();
}

// A message too large for the history, as one text file: its texts, and the names of its files.
std::shared_ptr<Content> asFile(const std::list<std::shared_ptr<Content>> &contents) {
	QByteArray text;
	for (const auto &content : everyContent(contents)) {
		// Only leaves are written, as a content with parts is told by them. The text "Hi" and a
		// file "a.pdf" give "Hi", a blank line and "[a.pdf]".
		if (!content->getParts().empty()) continue;
		if (!text.isEmpty()) text += "\n\n";
		text += content->isText() ? QByteArray::fromStdString(content->getUtf8Text())
		                          : "[" + QByteArray::fromStdString(content->getName()) + "]";
	}
	QTemporaryFile file(receivedFilesFolder() + "/message-XXXXXX.txt");
	file.setAutoRemove(false);
	if (!file.open() || file.write(text) != text.size() || !file.flush()) {
		file.remove();
		// No file to keep it: its beginning, which the history keeps.
		QByteArray beginning = text.left(qsizetype(ContentAccess::MaxStoredBytes / 2));
		while (!beginning.isEmpty() && (uchar(text.at(beginning.size())) & 0xC0) == 0x80)
			beginning.chop(1);
		return Content::createText(beginning.toStdString());
	}
	auto kept = std::make_shared<Content>(file.fileName().toStdString());
	kept->setName(QFileInfo(file.fileName()).fileName().toStdString());
	kept->setType("text");
	kept->setSubtype("plain");
	kept->setSize(size_t(text.size()));
	return kept;
}
} // namespace

// Drops nulls, bounds the nesting, then replaces the whole list by one content when its estimated
// size passes MaxStoredBytes. The parts are edited in the objects the caller passed, not in
// copies.
std::list<std::shared_ptr<Content>> ContentAccess::taken(std::list<std::shared_ptr<Content>> contents) {
	// Parts nested past the limit come up as the leaves beneath them.
	const std::function<void(const std::shared_ptr<Content> &, int)> flatten = [&](const auto &content, int depth) {
		// The outermost contents have depth 1. With a MaxDepth of 3, a chain 1 > 2 > 3 > 4 > 5
		// would become 1 > 2 > 3 > 5.
		if (depth >= MaxDepth) {
			content->mParts = leavesOf(content);
			return;
		}
		content->mParts.remove(nullptr);
		for (const auto &part : content->mParts)
			flatten(part, depth + 1);
	};
	contents.remove(nullptr);
	for (const auto &content : contents)
		flatten(content, 1);
	// Counted after the flattening, which may have dropped contents in between.
	size_t bytes = 0;
	for (const auto &content : everyContent(contents))
		bytes += storedBytes(content);
	if (bytes <= MaxStoredBytes) return contents;
	return {asFile(contents)};
}

std::list<std::shared_ptr<Content>> ContentAccess::leavesOf(const std::shared_ptr<const Content> &content) {
	// The content itself is never among its leaves; a multipart with no parts beneath it counts as
	// one.
	std::list<std::shared_ptr<Content>> leaves;
	for (const auto &part : everyContent(content->mParts))
		if (part->mParts.empty()) leaves.push_back(part);
	return leaves;
}

void detail::resetContents() {
	std::lock_guard<std::mutex> guard(gContentMutex);
	gEncryptedFiles.clear();
	gExportFails = false;
}

namespace sim {

// Changes only what isFileEncrypted answers for this path; the file is not touched.
void setFileEncrypted(const std::string &filePath, bool encrypted) {
	std::lock_guard<std::mutex> guard(gContentMutex);
	if (encrypted)
		gEncryptedFiles.insert(filePath);
	else
		gEncryptedFiles.erase(filePath);
}

void setPlainFileExportFails(bool fails) {
	std::lock_guard<std::mutex> guard(gContentMutex);
	gExportFails = fails;
}

} // namespace sim
} // namespace kestrova
