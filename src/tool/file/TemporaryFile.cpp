/*
 * Gives one content a local path: createFile wraps a path as a content, createFileFromContent
 * chooses between an exported copy and the content's own file, and setFilePath records the path
 * together with whether this object must delete it.
 */
#include "TemporaryFile.h"

#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QFile>
#include <kestrova/content.h>
#include <kestrova/factory.h>

DEFINE_ABSTRACT_OBJECT(TemporaryFile)

TemporaryFile::TemporaryFile(QObject *parent) : QObject(parent) {
}

TemporaryFile::~TemporaryFile() {
	deleteFile();
}

void TemporaryFile::createFile(const QString &filePath, const bool &exportPlainFile) {
	createFileFromContent(kestrova::Factory::get()->createContentFromFile(UtilsBase::appStringToCoreString(filePath)),
	                      exportPlainFile);
}

void TemporaryFile::createFileFromContent(std::shared_ptr<kestrova::Content> content, const bool &exportPlainFile) {
	Thread::mustBeInKestrovaThread(
	    log().arg("void TemporaryFile::createFileFromContent(std::shared_ptr<kestrova::Content>, const bool &)"));
	if (!content) return;

	// An encrypted file is exported even when exportPlainFile is false.
	const bool mustExport = exportPlainFile || (UtilsBase::VfsEncrypted && content->isFileEncrypted());
	const QString exported = mustExport ? UtilsBase::coreStringToAppString(content->exportPlainFile()) : QString();
	// An empty path, whether no export was asked for or none came back, falls back to the
	// content's own file, which is not owned.
	if (!exported.isEmpty()) {
		// Set before the path, so that a filePathChanged handler already reads the matching flag.
		setIsReadable(true);
		setFilePath(exported, true);
	} else {
		setIsReadable(!content->isFileEncrypted());
		setFilePath(UtilsBase::coreStringToAppString(content->getFilePath()), false);
	}
}

QString TemporaryFile::getFilePath() const {
	return mFilePath;
}

bool TemporaryFile::isReadable() const {
	return mIsReadable;
}

void TemporaryFile::setFilePath(const QString &path, const bool &deleteFile) {
	if (path == mFilePath) return;
	// Must run before the assignments below: mDeleteFile still describes the old path here.
	if (!mFilePath.isEmpty() && mDeleteFile) QFile::remove(mFilePath);
	mFilePath = path;
	mDeleteFile = deleteFile;
	emit filePathChanged();
}

void TemporaryFile::setIsReadable(const bool &readable) {
	if (readable == mIsReadable) return;
	mIsReadable = readable;
	emit isReadableChanged();
}

void TemporaryFile::deleteFile() {
	if (mDeleteFile && !mFilePath.isEmpty()) QFile::remove(mFilePath);
	// With the path empty, a second call removes nothing.
	mFilePath.clear();
}
