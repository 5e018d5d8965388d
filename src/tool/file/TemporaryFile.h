// A readable local path for a file the telephony core knows as a content: a plain copy that
// this object exports and deletes, or the content's own file, which it never deletes.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QString>
#include <memory>

namespace kestrova {
class Content;
}

class TemporaryFile : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString filePath READ getFilePath NOTIFY filePathChanged)
	Q_PROPERTY(bool isReadable READ isReadable NOTIFY isReadableChanged)
public:
	explicit TemporaryFile(QObject *parent = nullptr);
	~TemporaryFile() override;

	// Core thread: both ask the telephony core.
	Q_INVOKABLE void createFile(const QString &filePath, const bool &exportPlainFile = true);
	void createFileFromContent(std::shared_ptr<kestrova::Content> content, const bool &exportPlainFile);

	QString getFilePath() const;
	bool isReadable() const;
	// Replaces the path; an owned copy at the previous path is deleted.
	void setFilePath(const QString &path, const bool &deleteFile);
	void setIsReadable(const bool &readable);
	// Deletes the owned copy, if any, and forgets the path.
	void deleteFile();

signals:
	void filePathChanged();
	void isReadableChanged();

private:
	QString mFilePath;
	bool mDeleteFile = false;
	bool mIsReadable = false;
	DECLARE_ABSTRACT_OBJECT
};
