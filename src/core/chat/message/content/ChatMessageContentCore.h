// The UI-thread mirror of one content of a chat message (a file, a text part, a voice recording,
// a meeting invitation): what the content views show, and the requests they send (thumbnail,
// download, cancel, open). Built in the core thread with its ChatMessageContentModel, joined to
// it by setSelf, then moved to the UI thread; QML holds it through ChatMessageContentGui.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/SafeConnection.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <memory>

class ChatMessageContentModel;
class ChatMessageModel;
class ConferenceInfoCore;
class ConferenceInfoGui;

namespace kestrova {
class Content;
}

class ChatMessageContentCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/conference/ConferenceInfoGui.h")
	Q_PROPERTY(QString name READ getName CONSTANT)
	Q_PROPERTY(quint64 fileOffset READ getFileOffset WRITE setFileOffset NOTIFY fileOffsetChanged)
	Q_PROPERTY(QUrl thumbnail READ getThumbnail WRITE setThumbnail NOTIFY thumbnailChanged)
	Q_PROPERTY(bool wasDownloaded READ wasDownloaded WRITE setWasDownloaded NOTIFY wasDownloadedChanged)
	Q_PROPERTY(QString filePath READ getFilePath WRITE setFilePath NOTIFY filePathChanged)
	Q_PROPERTY(QString utf8Text READ getUtf8Text CONSTANT)
	Q_PROPERTY(QString richFormatText READ getRichFormatText WRITE setRichFormatText NOTIFY richFormatTextChanged)
	Q_PROPERTY(QString searchTextPart READ getSearchedTextPart WRITE setSearchedTextPart NOTIFY searchedTextPartChanged)
	Q_PROPERTY(bool isFile READ isFile WRITE setIsFile NOTIFY isFileChanged)
	Q_PROPERTY(bool isFileEncrypted READ isFileEncrypted WRITE setIsFileEncrypted NOTIFY isFileEncryptedChanged)
	Q_PROPERTY(bool isFileTransfer READ isFileTransfer WRITE setIsFileTransfer NOTIFY isFileTransferChanged)
	Q_PROPERTY(bool isCalendar READ isCalendar CONSTANT)
	Q_PROPERTY(ConferenceInfoGui *conferenceInfo READ getConferenceInfoGui CONSTANT)
	Q_PROPERTY(QString unconfirmedSender READ getUnconfirmedSender CONSTANT)
	Q_PROPERTY(bool isMultipart READ isMultipart CONSTANT)
	Q_PROPERTY(bool isText READ isText CONSTANT)
	Q_PROPERTY(bool isVideo READ isVideo NOTIFY isVideoChanged)
	Q_PROPERTY(bool isVoiceRecording READ isVoiceRecording CONSTANT)
	Q_PROPERTY(int fileDuration READ getFileDuration CONSTANT)
	Q_PROPERTY(quint64 fileSize READ getFileSize CONSTANT)
public:
	// Core thread: the mirror with its model (messageModel may be null: an attachment being
	// composed), joined to it, then moved to the UI thread.
	static QSharedPointer<ChatMessageContentCore> create(const std::shared_ptr<kestrova::Content> &content,
	                                                     const std::shared_ptr<ChatMessageModel> &messageModel);
	~ChatMessageContentCore() override;

	QString getName() const;
	quint64 getFileOffset() const;
	void setFileOffset(quint64 offset);
	QUrl getThumbnail() const;
	void setThumbnail(const QUrl &thumbnail);
	bool wasDownloaded() const;
	void setWasDownloaded(bool downloaded);
	QString getFilePath() const;
	void setFilePath(const QString &path);
	QString getUtf8Text() const;
	QString getRichFormatText() const;
	void setRichFormatText(const QString &text);
	QString getSearchedTextPart() const;
	// The rich text is encoded again with the new part in bold.
	Q_INVOKABLE void setSearchedTextPart(const QString &searchedTextPart);
	bool isFile() const;
	void setIsFile(bool isFile);
	bool isFileEncrypted() const;
	void setIsFileEncrypted(bool encrypted);
	bool isFileTransfer() const;
	void setIsFileTransfer(bool isFileTransfer);
	bool isCalendar() const;
	// A new handle at every read, owned by the QML engine; null for any other content.
	ConferenceInfoGui *getConferenceInfoGui() const;
	QSharedPointer<ConferenceInfoCore> getConferenceInfoCore() const;
	// The address the network gives as the sender of a received invitation that is not the
	// organiser its text names (or that names none); empty for any other content. Anybody can
	// write an organiser into an invitation, only the network says who sent it.
	QString getUnconfirmedSender() const;
	bool isMultipart() const;
	bool isText() const;
	bool isVideo() const;
	bool isVoiceRecording() const;
	int getFileDuration() const;
	quint64 getFileSize() const;
	// Core-thread object: only passed back into core-thread work (and its content compared).
	std::shared_ptr<ChatMessageContentModel> getContentModel() const;

signals:
	void msgStateChanged(KestrovaEnums::ChatMessageState state);
	void thumbnailChanged();
	void fileOffsetChanged();
	void filePathChanged();
	void isFileChanged();
	void isFileTransferChanged();
	void isFileEncryptedChanged();
	void wasDownloadedChanged(bool downloaded);
	void isVideoChanged();
	void searchedTextPartChanged();
	void richFormatTextChanged();

	void lCreateThumbnail(bool force = false);
	void lRemoveDownloadedFile();
	void lDownloadFile();
	void lCancelDownloadFile();
	// Opens the file (or its folder); an incoming file never downloaded is downloaded first.
	void lOpenFile(bool showDirectory = false);
	bool lSaveAs(const QString &path);

private:
	using Bridge = SafeConnection<ChatMessageContentCore, ChatMessageContentModel>;

	ChatMessageContentCore(const std::shared_ptr<kestrova::Content> &content,
	                       const std::shared_ptr<ChatMessageModel> &messageModel);
	void setSelf(const QSharedPointer<ChatMessageContentCore> &me);
	void connectRequests();
	void connectEvents();
	// UI thread: asks the model to download, with the error popup on a refusal.
	void requestDownload();
	// UI thread: the error popup of a file that should be here and is not; false then.
	bool checkFileExists() const;

	QString mName;
	quint64 mFileOffset = 0;
	QUrl mThumbnail;
	bool mWasDownloaded = false;
	QString mFilePath;
	QString mUtf8Text;
	QString mRichFormatText;
	QString mSearchedTextPart;
	bool mIsFile = false;
	bool mIsFileEncrypted = false;
	bool mIsFileTransfer = false;
	bool mIsCalendar = false;
	bool mIsMultipart = false;
	bool mIsText = false;
	bool mIsVideo = false;
	bool mIsVoiceRecording = false;
	// A content of a received message: opening it before its download downloads it.
	bool mIsIncoming = false;
	QString mUnconfirmedSender;
	int mFileDuration = 0;
	quint64 mFileSize = 0;
	QSharedPointer<ConferenceInfoCore> mConferenceInfo;
	std::shared_ptr<ChatMessageContentModel> mContentModel;
	QSharedPointer<Bridge> mBridge;
	DECLARE_ABSTRACT_OBJECT
};
