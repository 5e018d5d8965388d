#include "kestrova/content.h"
#include "kestrova/base.h"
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

bool Content::isText() const {
	return mIsText;
}

bool Content::isFile() const {
	return !mFilePath.empty();
}

std::string Content::getUtf8Text() const {
	return mText;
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
