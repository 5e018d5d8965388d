// The attachment of one file to the open Assistant conversation. For now it keeps the binding the
// controller hands it and the flags the controller reads; the upload arrives with the transfer.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class OrvelleSupervisorTransfer : public QObject {
	Q_OBJECT
	Q_PROPERTY(bool audioRecording MEMBER mAudioRecording NOTIFY changed)
	Q_PROPERTY(bool busy MEMBER mBusy NOTIFY changed)
	Q_PROPERTY(bool selected READ isSelected NOTIFY changed)
	// The service offers the "replyStatus" transport action.
	Q_PROPERTY(bool replyStatus MEMBER mReplyStatus NOTIFY changed)
public:
	using RequestDone = std::function<void(int status, const QJsonObject &data)>;
	using Requester = std::function<void(const QString &path, const QJsonObject &body, bool hasBody, RequestDone done)>;
	using KeychainReader =
	    std::function<void(const QString &key, std::function<void(bool ok, const QByteArray &data)>)>;
	using KeychainWriter =
	    std::function<void(const QString &key, const QByteArray &data, std::function<void(bool ok)> done)>;

	explicit OrvelleSupervisorTransfer(QObject *parent = nullptr);

	// The draft items' key prefix (empty: unbound), the API base, the conversation, the private
	// folder and the closures. The same prefix, base and conversation change nothing.
	void context(const QString &keyPrefix, const QUrl &base, const QString &conversationId, const QString &folder,
	             Requester requester, KeychainReader keychainReader, KeychainWriter keychainWriter);
	QString getKeyPrefix() const {
		return mKeyPrefix;
	}
	QString getConversationId() const {
		return mConversationId;
	}
	QString getFolder() const {
		return mFolder;
	}
	const Requester &getRequester() const {
		return mRequester;
	}

	bool isSelected() const {
		return false;
	}
	bool hasReplyStatus() const {
		return mReplyStatus;
	}
	// Stops what runs; the draft stays for a later resume.
	Q_INVOKABLE void pause();
	Q_INVOKABLE void cancelPreview();

signals:
	void staged();
	void conversationDeleted();
	void changed();
	void received(const QString &caption);

private:
	bool mAudioRecording = false;
	bool mBusy = false;
	bool mReplyStatus = false;
	QString mKeyPrefix;
	QUrl mBase;
	QString mConversationId;
	QString mFolder;
	Requester mRequester;
	KeychainReader mKeychainReader;
	KeychainWriter mKeychainWriter;
};
