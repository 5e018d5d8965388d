/*
 * Copies an address book's values in the core thread, then moves to the application's thread,
 * where the page edits the copies. Each edited value has a saved twin: save() sends the values to
 * the model and renews the twins, undo() copies them back. Changes of address, user name, realm or
 * password also recompute one flag, which compares the fields with the twins, so the order in
 * which save() updates both matters. The model's signals arrive in its own thread and cross the
 * connection before they are emitted again.
 */
#include "CarddavCore.h"

#include "core/host/CoreHost.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreSecrets.h"
#include "model/directory/ServerUserInfo.h"
#include "tool/UtilsBase.h"
#include "tool/ValueChange.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(CarddavCore)

QSharedPointer<CarddavCore> CarddavCore::create(const std::shared_ptr<kestrova::FriendList> &friendList) {
	QSharedPointer<CarddavCore> me(new CarddavCore(friendList), &ThreadHandoff::deleteLater);
	me->setSelf(me);
	if (QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

// Reads the list directly, hence the core thread. The password is not read, so mPassword starts
// empty even for a book that has one.
CarddavCore::CarddavCore(const std::shared_ptr<kestrova::FriendList> &friendList) : QObject(nullptr) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	mModel = CarddavModel::create(friendList, nullptr);
	if (friendList) {
		mDisplayName = UtilsBase::coreStringToAppString(friendList->getDisplayName());
		mUri = UtilsBase::coreStringToAppString(friendList->getUri());
		if (CoreSecrets::carriesSecrets(mUri)) mUri = CoreSecrets::withoutSecrets(mUri);
		mSavedUri = mUri;
		mUsername = UtilsBase::coreStringToAppString(friendList->getAuthInfoUsername());
		mRealm = UtilsBase::coreStringToAppString(friendList->getAuthInfoRealm());
		mSavedUsername = mUsername;
		mSavedRealm = mRealm;
		mSavedDisplayName = mDisplayName;
	}
	// Asked of the model even when the list is null, so a new book starts with the model's answer
	// too.
	mStoreNewFriendsInIt = mModel->storeNewFriendsInIt();
	mSavedStoreNewFriendsInIt = mStoreNewFriendsInIt;
}

CarddavCore::~CarddavCore() {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	mConnection.reset();
	mModel.reset();
}

// Runs before create() moves the object to the other thread. The handlers are direct, thus run
// where the model emits, and hold the connection weakly so that they do not prolong its life.
void CarddavCore::setSelf(QSharedPointer<CarddavCore> me) {
	mConnection = ModelConnection::create(me, mModel);
	const QWeakPointer<ModelConnection> weak = mConnection;
	connect(
	    mModel.get(), &CarddavModel::saved, this,
	    [weak](bool success, QString message) {
		    ModelConnection::toCore(weak, [success, message](CarddavCore &core) {
			    // The contact lists search again before the page hears of the outcome.
			    if (success)
				    if (CoreHost *app = CoreHost::get())
					    if (const auto settings = app->getSettings()) emit settings->cardDAVAddressBookSynchronized();
			    emit core.saved(success, message);
		    });
	    },
	    Qt::DirectConnection);
	connect(
	    mModel.get(), &CarddavModel::syncStarted, this,
	    [weak] { ModelConnection::toCore(weak, [](CarddavCore &core) { emit core.syncStarted(); }); },
	    Qt::DirectConnection);
}

QString CarddavCore::getDisplayName() const {
	return mDisplayName;
}
void CarddavCore::setDisplayName(const QString &value) {
	setIfChanged(mDisplayName, value, [this] { emit displayNameChanged(); });
}
QString CarddavCore::getUri() const {
	return mUri;
}
// The flag is recomputed even when the value stays the same; save() and undo() count on this in
// setPassword().
void CarddavCore::setUri(const QString &value) {
	setIfChanged(mUri, value, [this] { emit uriChanged(); });
	updatePasswordDropped();
}
QString CarddavCore::getUsername() const {
	return mUsername;
}
void CarddavCore::setUsername(const QString &value) {
	setIfChanged(mUsername, value, [this] { emit usernameChanged(); });
	updatePasswordDropped();
}
QString CarddavCore::getPassword() const {
	return mPassword;
}
void CarddavCore::setPassword(const QString &value) {
	setIfChanged(mPassword, value, [this] { emit passwordChanged(); });
	updatePasswordDropped();
}
QString CarddavCore::getRealm() const {
	return mRealm;
}
void CarddavCore::setRealm(const QString &value) {
	setIfChanged(mRealm, value, [this] { emit realmChanged(); });
	updatePasswordDropped();
}
bool CarddavCore::getStoreNewFriendsInIt() const {
	return mStoreNewFriendsInIt;
}
void CarddavCore::setStoreNewFriendsInIt(bool value) {
	setIfChanged(mStoreNewFriendsInIt, value, [this] { emit storeNewFriendsInItChanged(); });
}

bool CarddavCore::isPasswordDropped() const {
	return mPasswordDropped;
}

// True when the password field is empty and the address has changed or both credentials name
// somebody else. Saved "u1" with realm "r" and typed "u2" with "r" raise it; typing any password
// lowers it again.
void CarddavCore::updatePasswordDropped() {
	// Empty fields keep the book's credentials; both typed, they name the ones it answers with.
	const bool otherUser = !mUsername.isEmpty() && !mRealm.isEmpty() && !mSavedUsername.isEmpty() &&
	                       (mUsername != mSavedUsername || mRealm != mSavedRealm);
	// Both sides are completed and stripped first, so leaving out the https prefix is no move. An
	// emptied field does count as one; a book not saved yet has nothing to move from.
	const bool moved = !mSavedUri.isEmpty() && CoreSecrets::withoutSecrets(completeUri(mUri)) !=
	                                               CoreSecrets::withoutSecrets(completeUri(mSavedUri));
	setIfChanged(mPasswordDropped, (moved || otherUser) && mPassword.isEmpty(),
	             [this] { emit passwordDroppedChanged(); });
}

QString CarddavCore::completeUri(const QString &uri) {
	if (uri.startsWith("http://", Qt::CaseInsensitive) || uri.startsWith("https://", Qt::CaseInsensitive)) return uri;
	return "https://" + uri;
}

// Sends copies to the core thread and then treats them as saved at once, without waiting for the
// outcome, which arrives later through saved().
void CarddavCore::save() {
	setUri(completeUri(mUri));
	// The user information of the address goes to the fields, where the password is kept apart
	// from the address book's files; the address is stored without it.
	if (const ServerUserInfo typed(mUri); typed.isGiven()) {
		if (mUsername.isEmpty()) setUsername(typed.getUser());
		// A password from the address is taken only for its own user. "u1:p1@" with empty fields
		// fills in both; with "u2" already typed, "u2" stays and "p1" is discarded.
		if (mPassword.isEmpty() && mUsername == typed.getUser()) setPassword(typed.getPassword());
		setUri(typed.getAddress());
	}
	ModelConnection::toModel(
	    mConnection,
	    [displayName = UtilsBase::appStringToCoreString(mDisplayName), uri = UtilsBase::appStringToCoreString(mUri),
	     username = UtilsBase::appStringToCoreString(mUsername), password = UtilsBase::appStringToCoreString(mPassword),
	     realm = UtilsBase::appStringToCoreString(mRealm), store = mStoreNewFriendsInIt](CarddavModel &model) {
		    Thread::mustBeInKestrovaThread(QStringLiteral("[CarddavCore]: save"));
		    model.save(displayName, uri, username, password, realm, store);
	    });
	// Handed over, they are the address book's: no property holds the password or the query any
	// more, and a save without a new one keeps them, for this address and user name.
	if (mPasswordDropped) {
		// No password was kept, so there is no former user left to compare with; a later change of
		// user name alone does not raise the flag.
		mSavedUsername.clear();
		mSavedRealm.clear();
	} else if (!mUsername.isEmpty() && !mRealm.isEmpty()) {
		// With one of the two fields empty neither branch runs, and the earlier pair remains the
		// one to compare with.
		mSavedUsername = mUsername;
		mSavedRealm = mRealm;
	}
	if (CoreSecrets::carriesSecrets(mUri)) setUri(CoreSecrets::withoutSecrets(mUri));
	mSavedUri = mUri;
	mSavedDisplayName = mDisplayName;
	mSavedStoreNewFriendsInIt = mStoreNewFriendsInIt;
	// Has to follow the renewal of the saved values: it recomputes the flag, which now finds
	// address and credentials unchanged and ends up false. Done earlier, it would compare with the
	// old address and report a dropped password.
	setPassword(QString());
}

void CarddavCore::undo() {
	setDisplayName(mSavedDisplayName);
	setUri(mSavedUri);
	setUsername(mSavedUsername);
	setRealm(mSavedRealm);
	// Placed after address, user name and realm, whose setters may move the flag while only some
	// are restored; this call settles it.
	setPassword(QString());
	setStoreNewFriendsInIt(mSavedStoreNewFriendsInIt);
}

// Only asks the model; the mirror keeps its values and emits nothing here.
void CarddavCore::remove() {
	ModelConnection::toModel(mConnection, [](CarddavModel &model) {
		Thread::mustBeInKestrovaThread(QStringLiteral("[CarddavCore]: remove"));
		model.remove();
	});
}

// Checks the name and the address alone: credentials are optional, and the address is not parsed.
// save() does not call it, so the caller must.
bool CarddavCore::isValid() const {
	return !mDisplayName.isEmpty() && !mUri.isEmpty();
}
