#include "kestrova/content.h"
#include "kestrova/base.h"
#include "kestrova/conference.h"
#include "kestrova/factory.h"
#include "kestrova/sim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <mutex>
#include <set>

namespace kestrova {
namespace {
std::mutex gContentMutex;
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
	content->mVoiceDurationMs = durationMs < 0 ? 0 : durationMs;
	return content;
}

std::shared_ptr<Content> Content::createFileTransfer(const std::string &name) {
	auto content = std::make_shared<Content>(std::string());
	content->mName = name;
	content->mIsFileTransfer = true;
	return content;
}

std::shared_ptr<Content> Content::createIcalendar(std::shared_ptr<ConferenceInfo> meeting) {
	auto content = std::make_shared<Content>(std::string());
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

bool Content::isText() const {
	return mIsText;
}

bool Content::isFile() const {
	return !mFilePath.empty();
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
	if (!mName.empty() || mFilePath.empty()) return mName;
	return QFileInfo(QString::fromStdString(mFilePath)).fileName().toStdString();
}

int Content::getFileDuration() const {
	return mVoiceDurationMs < 0 ? 0 : mVoiceDurationMs;
}

std::list<std::shared_ptr<Content>> Content::getParts() const {
	return mParts;
}

std::string Content::getFilePath() const {
	return mFilePath;
}

bool Content::isFileEncrypted() const {
	std::lock_guard<std::mutex> guard(gContentMutex);
	return gEncryptedFiles.count(mFilePath) > 0;
}

std::string Content::exportPlainFile() const {
	{
		std::lock_guard<std::mutex> guard(gContentMutex);
		if (gExportFails) return {};
	}
	QFile source(QString::fromStdString(mFilePath));
	if (!source.open(QIODevice::ReadOnly)) return {};
	QTemporaryFile copy(QDir::tempPath() + "/kestrova_XXXXXX_" + QFileInfo(source).fileName());
	copy.setAutoRemove(false);
	if (!copy.open() || copy.write(source.readAll()) < 0) {
		copy.remove();
		return {};
	}
	return copy.fileName().toStdString();
}

std::shared_ptr<Content> Factory::createContentFromFile(const std::string &filePath) {
	if (filePath.empty() || !QFileInfo(QString::fromStdString(filePath)).isFile()) return nullptr;
	return std::make_shared<Content>(filePath);
}

std::shared_ptr<ConferenceInfo>
Factory::createConferenceInfoFromIcalendarContent(const std::shared_ptr<Content> &content) {
	return content && content->mIsIcalendar ? content->mMeeting : nullptr;
}

void detail::resetContents() {
	std::lock_guard<std::mutex> guard(gContentMutex);
	gEncryptedFiles.clear();
	gExportFails = false;
}

namespace sim {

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
