// The Assistant chat. Knows whether a telephone call runs (the Assistant's voice gives way to
// it), where its media files go, and keeps the context the service hands it: the CRM API base,
// the user's identity, whether the user may use it, and the closures through which it reaches
// the service and the keychain. Its conversation arrives with the Assistant chat itself.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class OrvelleSupervisor : public QObject {
	Q_OBJECT
public:
	using RequestDone = std::function<void(int status, const QJsonObject &data)>;
	// (path under the Assistant's API, body, hasBody, done)
	using Requester = std::function<void(const QString &path, const QJsonObject &body, bool hasBody, RequestDone done)>;
	using KeychainReader =
	    std::function<void(const QString &key, std::function<void(bool ok, const QByteArray &data)>)>;
	using KeychainWriter =
	    std::function<void(const QString &key, const QByteArray &data, std::function<void(bool ok)> done)>;
	using TicketDone = std::function<void(int status, const QJsonObject &data, const QString &token)>;
	using VoiceTicketProvider = std::function<void(const QJsonObject &body, TicketDone done)>;

	explicit OrvelleSupervisor(QObject *parent = nullptr);

	bool isCallActive() const {
		return mCallActive;
	}
	// Emits changed in every case.
	void setCallActive(bool active);

	QString getMediaFolder() const {
		return mMediaFolder;
	}
	void setMediaFolder(const QString &folder);

	// The same base, identity and authorisation again change nothing; otherwise the new context
	// and closures are kept and changed is emitted.
	void context(const QUrl &base, const QString &identity, bool authorized, Requester requester,
	             KeychainReader keychainReader, KeychainWriter keychainWriter);
	QUrl getBase() const {
		return mBase;
	}
	QString getIdentity() const {
		return mIdentity;
	}
	bool isAuthorized() const {
		return mAuthorized;
	}
	const Requester &getRequester() const {
		return mRequester;
	}
	const KeychainReader &getKeychainReader() const {
		return mKeychainReader;
	}
	const KeychainWriter &getKeychainWriter() const {
		return mKeychainWriter;
	}

	void setVoiceTicketProvider(VoiceTicketProvider provider);
	const VoiceTicketProvider &getVoiceTicketProvider() const {
		return mVoiceTicketProvider;
	}

signals:
	void changed();

private:
	bool mCallActive = false;
	QString mMediaFolder;
	QUrl mBase;
	QString mIdentity;
	bool mAuthorized = false;
	Requester mRequester;
	KeychainReader mKeychainReader;
	KeychainWriter mKeychainWriter;
	VoiceTicketProvider mVoiceTicketProvider;
};
