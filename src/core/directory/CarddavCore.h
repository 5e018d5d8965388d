// The UI-thread mirror of one CardDAV address book: the values the settings page edits, kept
// here until save(), which hands them to the model in the core thread, or undo(), which brings
// back those saved; syncStarted and saved tell how the synchronisation that follows goes. The
// user name and realm of the book's own credentials show as saved; its password is never read
// back from the core, nor what the book's address may hide (user information, query, fragment):
// `uri` shows it without them. `passwordDropped` tells that the address, the user name or the
// realm is no longer the one the stored password was kept for, so that a save without a new
// password keeps none.
#pragma once

#include "model/directory/CarddavModel.h"
#include "tool/AbstractObject.h"
#include "tool/thread/SafeConnection.h"

#include <QObject>
#include <QSharedPointer>
#include <memory>

class CarddavCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString displayName READ getDisplayName WRITE setDisplayName NOTIFY displayNameChanged)
	Q_PROPERTY(QString uri READ getUri WRITE setUri NOTIFY uriChanged)
	Q_PROPERTY(QString username READ getUsername WRITE setUsername NOTIFY usernameChanged)
	Q_PROPERTY(QString password READ getPassword WRITE setPassword NOTIFY passwordChanged)
	Q_PROPERTY(QString realm READ getRealm WRITE setRealm NOTIFY realmChanged)
	Q_PROPERTY(bool storeNewFriendsInIt READ getStoreNewFriendsInIt WRITE setStoreNewFriendsInIt NOTIFY
	               storeNewFriendsInItChanged)
	Q_PROPERTY(bool passwordDropped READ isPasswordDropped NOTIFY passwordDroppedChanged)
public:
	// Core thread: a mirror of that list, or of a new address book when it is null, handed to the
	// application's thread.
	static QSharedPointer<CarddavCore> create(const std::shared_ptr<kestrova::FriendList> &friendList);
	~CarddavCore() override;

	QString getDisplayName() const;
	void setDisplayName(const QString &value);
	QString getUri() const;
	void setUri(const QString &value);
	QString getUsername() const;
	void setUsername(const QString &value);
	QString getPassword() const;
	void setPassword(const QString &value);
	QString getRealm() const;
	void setRealm(const QString &value);
	bool getStoreNewFriendsInIt() const;
	void setStoreNewFriendsInIt(bool value);
	bool isPasswordDropped() const;

	Q_INVOKABLE void remove();
	// Completes a URI without an http or https scheme (any letter case) with "https://" first. Its
	// user information fills the empty user name and password, and leaves the address; its query
	// and fragment are kept with the book's secrets, and leave `uri` once handed over.
	Q_INVOKABLE void save();
	// The fields take the saved values again (empty ones for a book not saved yet).
	Q_INVOKABLE void undo();
	Q_INVOKABLE bool isValid() const;

	// The URI save() sends.
	static QString completeUri(const QString &uri);

signals:
	void displayNameChanged();
	void uriChanged();
	void usernameChanged();
	void passwordChanged();
	void realmChanged();
	void storeNewFriendsInItChanged();
	void passwordDroppedChanged();
	void saved(bool success, QString message);
	void syncStarted();

private:
	using ModelConnection = SafeConnection<CarddavCore, CarddavModel>;

	explicit CarddavCore(const std::shared_ptr<kestrova::FriendList> &friendList);
	void setSelf(QSharedPointer<CarddavCore> me);
	void updatePasswordDropped();

	QString mDisplayName;
	QString mUri;
	QString mUsername;
	QString mPassword;
	QString mRealm;
	bool mStoreNewFriendsInIt = false;
	// The name, address (without what it hides), the user name, the realm and the new-contacts
	// choice of the last save, or of the book as the core holds it; empty for a book not saved yet
	// (and the credentials' for one without).
	QString mSavedDisplayName;
	bool mSavedStoreNewFriendsInIt = false;
	QString mSavedUri;
	QString mSavedUsername;
	QString mSavedRealm;
	bool mPasswordDropped = false;
	std::shared_ptr<CarddavModel> mModel;
	QSharedPointer<ModelConnection> mConnection;
	DECLARE_ABSTRACT_OBJECT
};
