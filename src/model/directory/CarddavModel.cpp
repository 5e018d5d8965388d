#include "CarddavModel.h"

#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "model/core/CoreSecrets.h"
#include "model/setting/SettingsModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <kestrova/auth_info.h>
#include <kestrova/core.h>
#include <kestrova/factory.h>

DEFINE_ABSTRACT_OBJECT(CarddavModel)

std::shared_ptr<CarddavModel> CarddavModel::create(const std::shared_ptr<kestrova::FriendList> &friendList,
                                                   QObject *parent) {
	std::shared_ptr<CarddavModel> model(new CarddavModel(friendList, parent), &ThreadHandoff::deleteLater);
	model->mWeakSelf = model;
	return model;
}

CarddavModel::CarddavModel(const std::shared_ptr<kestrova::FriendList> &friendList, QObject *parent)
    : ::Listener<kestrova::FriendList, kestrova::FriendListListener>(nullptr, parent), mFriendList(friendList) {
	Thread::mustBeInKestrovaThread(getClassName());
	mStoreNewFriendsInIt = storeNewFriendsInIt();
}

CarddavModel::~CarddavModel() {
	Thread::mustBeInKestrovaThread("~" + getClassName());
}

std::shared_ptr<kestrova::FriendList> CarddavModel::getFriendList() const {
	return mFriendList;
}

bool CarddavModel::storeNewFriendsInIt() const {
	if (!mFriendList) return false;
	const auto forNewFriends = SettingsModel::getCardDAVListForNewFriends();
	return forNewFriends && forNewFriends->getDisplayName() == mFriendList->getDisplayName();
}

void CarddavModel::save(std::string displayName, std::string uri, std::string username, std::string password,
                        std::string realm, bool storeNewFriendsInIt) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::getInstance()->getCore();
	// A password goes to the address it was kept for: saved for another one without a new
	// password, the book keeps none.
	const QString current = mFriendList ? UtilsBase::coreStringToAppString(mFriendList->getUri()) : QString();
	const QString typed = UtilsBase::coreStringToAppString(uri);
	const bool moved = mFriendList && CoreSecrets::withoutSecrets(typed) != CoreSecrets::withoutSecrets(current);
	// The form shows the address without what it hides: given back so, the book keeps its own.
	if (mFriendList && !moved && !CoreSecrets::carriesSecrets(typed)) uri = mFriendList->getUri();
	// The book's own credentials, of its last save or, after a restart, of the keychain's document.
	// A password typed with the user name and realm emptied is theirs.
	const std::string ownRealm = mFriendList ? mFriendList->getAuthInfoRealm() : std::string();
	const std::string ownUsername = mFriendList ? mFriendList->getAuthInfoUsername() : std::string();
	if (!password.empty() && username.empty() && realm.empty()) {
		username = ownUsername;
		realm = ownRealm;
	}
	// The core keeps one password for a realm and user name: shared with a book on another server,
	// each server would be answered with the other's.
	if (const auto elsewhere = bookElsewhere(*core, uri, username, realm)) {
		qWarning().noquote() << log().arg("Another address book keeps credentials of that realm and user name on "
		                                  "another server: not saved.");
		//: "Another address book, %1, keeps a password for this user name and realm on another server, and a password
		//: goes only to the server it was typed for. Save this one with another user name, or remove %1 first."
		emit saved(false,
		           QCoreApplication::translate("CarddavModel", "settings_contacts_carddav_credentials_elsewhere_error")
		               .arg(UtilsBase::coreStringToAppString(elsewhere->getDisplayName())));
		return;
	}
	const bool given = !username.empty() && !realm.empty();
	const bool otherUser = given && !ownRealm.empty() && (realm != ownRealm || username != ownUsername);
	std::string keyRealm = ownRealm;
	std::string keyUsername = ownUsername;
	if (given && !password.empty()) {
		mFoundAuthInfo = core->findAuthInfo(realm, username, "");
		// The user name typed in the form: its length only.
		if (mFoundAuthInfo) {
			qWarning().noquote() << log().arg("Auth info with username")
			                     << LogText::length(UtilsBase::coreStringToAppString(username))
			                     << "already exists, removing it first.";
			core->removeAuthInfo(mFoundAuthInfo);
		}
		qInfo().noquote() << log().arg("Adding auth info with username")
		                  << LogText::length(UtilsBase::coreStringToAppString(username));
		mAddedAuthInfo = kestrova::Factory::get()->createAuthInfo(username, "", password, "", realm, "", "");
		core->addAuthInfo(mAddedAuthInfo);
		keyRealm = realm;
		keyUsername = username;
	} else if (moved || otherUser) {
		qInfo().noquote() << log().arg("No new password for a new address or user name: none is kept.");
		keyRealm.clear();
		keyUsername.clear();
	} else if (given) {
		// The form never shows the stored password: saved again without a new one, it keeps it.
		mFoundAuthInfo = core->findAuthInfo(realm, username, "");
		qInfo().noquote() << log().arg(mFoundAuthInfo ? "No new password provided upon saving: the stored one stays."
		                                              : "No password provided upon saving: none is kept.");
		keyRealm = realm;
		keyUsername = username;
	} else {
		qInfo().noquote() << log().arg("No auth info provided upon saving.");
	}
	// Those it answered with before go, unless they are its own still or another book's.
	if (keyRealm != ownRealm || keyUsername != ownUsername) releaseAuthInfo(core);
	const bool created = !mFriendList;
	if (created) {
		mFriendList = core->createFriendList();
		mFriendList->setType(kestrova::FriendList::Type::CardDAV);
		mFriendList->enableDatabaseStorage(true);
	}
	mFriendList->setDisplayName(displayName);
	mFriendList->setUri(uri);
	// Its server is answered with these alone, never with an account's or another book's.
	mFriendList->setAuthInfoKey(keyRealm, keyUsername);
	// Stored with its name and address.
	if (created) core->addFriendList(mFriendList);
	mStoreNewFriendsInIt = storeNewFriendsInIt;
	// Listens (and stays alive) until the synchronisation it starts has ended.
	setSelf(std::shared_ptr<kestrova::FriendListListener>(mWeakSelf.lock(), this));
	setMonitor(mFriendList);
	mFriendList->synchronizeFriendsFromServer();
}

void CarddavModel::releaseAuthInfo(const std::shared_ptr<kestrova::Core> &core) {
	if (!mFriendList) return;
	const auto own = mFriendList->findAuthInfo();
	if (!own) return;
	for (const auto &list : core->getFriendsLists())
		if (list != mFriendList && list->getAuthInfoRealm() == own->getRealm() &&
		    list->getAuthInfoUsername() == own->getUsername())
			return;
	core->removeAuthInfo(own);
	if (mAddedAuthInfo && mAddedAuthInfo->isEqualButAlgorithms(own)) mAddedAuthInfo.reset();
}

std::shared_ptr<kestrova::FriendList> CarddavModel::bookElsewhere(const kestrova::Core &core, const std::string &uri,
                                                                  const std::string &username,
                                                                  const std::string &realm) const {
	if (username.empty() || realm.empty()) return nullptr;
	for (const auto &list : core.getFriendsLists())
		if (list != mFriendList && list->getType() == kestrova::FriendList::Type::CardDAV &&
		    list->getAuthInfoRealm() == realm && list->getAuthInfoUsername() == username && !list->isAtOrigin(uri))
			return list;
	return nullptr;
}

void CarddavModel::stopListening() {
	setMonitor(nullptr);
	setSelf(nullptr);
}

void CarddavModel::onSyncStatusChanged(const std::shared_ptr<kestrova::FriendList> &friendList, int status,
                                       const std::string &message) {
	const QString text = UtilsBase::coreStringToAppString(message);
	qInfo().noquote() << log().arg("carddav sync status changed :") << text << status;
	// The address typed in the form, without its password and query.
	const QString uri =
	    mFriendList ? LogText::webAddress(UtilsBase::coreStringToAppString(mFriendList->getUri())) : QString();
	switch (kestrova::FriendList::SyncStatus(status)) {
	case kestrova::FriendList::SyncStatus::Started:
		qInfo().noquote() << log().arg("Sync started");
		emit syncStarted();
		break;
	case kestrova::FriendList::SyncStatus::Successful: {
		qInfo().noquote() << log().arg("Successfully synchronized:") << uri;
		// Keeps alive through the end of this call: the listener may hold the last reference.
		const auto keep = mWeakSelf.lock();
		stopListening();
		if (mStoreNewFriendsInIt) {
			SettingsModel::setCardDAVListForNewFriends(friendList->getDisplayName());
		} else if (const auto current = SettingsModel::getCardDAVListForNewFriends();
		           current && current->getDisplayName() == friendList->getDisplayName()) {
			// Only this book's own choice is taken back: the settings page saves every book.
			SettingsModel::setCardDAVListForNewFriends("");
		}
		emit saved(true, text);
		break;
	}
	case kestrova::FriendList::SyncStatus::Failure: {
		qWarning().noquote() << log().arg("Synchronization failure:") << uri;
		const auto keep = mWeakSelf.lock();
		stopListening();
		// Not followed with the book's credentials: the user checks the new address and types it.
		const std::string moved = friendList->getMovedUri();
		if (moved.empty()) {
			emit saved(false, text);
			break;
		}
		//: "The server moved this address book to %1, another server. Check that this is its new address, and enter it
		//: if you trust it."
		emit saved(false, QCoreApplication::translate("CarddavModel", "settings_contacts_carddav_moved_message")
		                      .arg(UtilsBase::coreStringToAppString(moved)));
		break;
	}
	}
}

void CarddavModel::remove() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::getInstance()->getCore();
	// Its credentials go with the address book, unless another book answers with them.
	releaseAuthInfo(core);
	if (mFriendList) core->removeFriendList(mFriendList);
	qInfo().noquote() << log().arg("Friend list removed:")
	                  << (mFriendList ? LogText::webAddress(UtilsBase::coreStringToAppString(mFriendList->getUri()))
	                                  : QString());
	emit removed();
}
