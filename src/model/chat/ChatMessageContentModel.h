// The core-thread model of one content of a chat message: downloads a received file into the
// download folder under a name that overwrites nothing, cancels a transfer, opens the file or its
// folder, saves a copy, deletes a downloaded copy, announces the thumbnail address, and relays
// the state of its message. Core thread only.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/desktop/DesktopOpener.h"

#include <QObject>
#include <QString>
#include <kestrova/chat_message.h>
#include <memory>

class ChatMessageModel;

namespace kestrova {
class Content;
}

class ChatMessageContentModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// messageModel is null for a content of no message yet (an attachment being composed).
	ChatMessageContentModel(const std::shared_ptr<kestrova::Content> &content,
	                        const std::shared_ptr<ChatMessageModel> &messageModel);
	~ChatMessageContentModel() override;

	std::shared_ptr<kestrova::Content> getContent() const;
	std::shared_ptr<ChatMessageModel> getChatMessageModel() const;

	// Announces whether the file is downloaded, its thumbnail address and its path; nothing for a
	// content without a file path.
	void createThumbnail();
	// Starts downloading into the download folder under name (its last path element, made
	// unique); true when the download started or is running already. On a refusal the reason,
	// translated, goes to *error when given.
	bool downloadFile(const QString &name, QString *error = nullptr);
	void cancelDownloadFile();
	// Downloads first when the file is not here yet (an incoming one never downloaded, or no
	// path), else opens the file, or its folder when asked, when the file is missing or when no
	// application took the file; fileNotOpened when nothing opened.
	void openFile(const QString &name, bool wasDownloaded, bool showDirectory);
	// Copies the file (its plain copy when stored encrypted) to path, percent-encoded, and opens
	// the copy (fileNotOpened when nothing opened it); an existing file there is replaced only by
	// a complete copy.
	bool saveAs(const QString &path);
	void removeDownloadedFile(QString path);

signals:
	void thumbnailChanged(QString thumbnail);
	void wasDownloadedChanged(const std::shared_ptr<kestrova::Content> &content, bool downloaded);
	void fileSavedChanged(bool success);
	void filePathChanged(const std::shared_ptr<kestrova::Content> &content, QString filePath);
	void messageStateChanged(kestrova::ChatMessage::State state);
	// No application of the desktop took path (nor the fallback folder, when there was one).
	void fileNotOpened(QString path);

private:
	// The download folder and name joined, made unique; empty with *ok false when no safe name
	// is left or the name could leave the folder.
	QString targetPath(const QString &name, bool *ok) const;
	// Opens a local file or folder with the desktop's application, else fallback when given.
	void openLocal(const QString &path, const QString &fallback);

	const std::shared_ptr<kestrova::Content> mContent;
	const std::shared_ptr<ChatMessageModel> mMessageModel;
	DesktopOpener mOpener;
	DECLARE_ABSTRACT_OBJECT
};
