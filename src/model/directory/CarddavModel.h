// The core-thread side of one CardDAV address book: a friend list of the CardDAV type kept in the
// friends database. save() creates the list the first time, writes its name, address and
// credentials, and starts a synchronisation whose end it reports (saved); it listens to the list
// only from a save until that synchronisation ends. Used only in the core thread.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/thread/Listener.h"

#include <QObject>
#include <QString>
#include <kestrova/friend.h>
#include <memory>
#include <string>

namespace kestrova {
class AuthInfo;
class Core;
} // namespace kestrova

class CarddavModel : public ::Listener<kestrova::FriendList, kestrova::FriendListListener>,
                     public kestrova::FriendListListener,
                     public AbstractObject {
	Q_OBJECT
public:
	// A model over that list, or over an address book not saved yet (null).
	static std::shared_ptr<CarddavModel> create(const std::shared_ptr<kestrova::FriendList> &friendList,
	                                            QObject *parent = nullptr);
	CarddavModel(const std::shared_ptr<kestrova::FriendList> &friendList, QObject *parent = nullptr);
	~CarddavModel() override;

	// Whether the settings name this address book (by display name) as the one for new contacts.
	bool storeNewFriendsInIt() const;
	std::shared_ptr<kestrova::FriendList> getFriendList() const;

	// Credentials only when both user name and realm are given (replacing those of that realm and
	// user); the outcome comes as syncStarted, then saved. Refused at once (saved false, nothing
	// changed) when another book on another server keeps credentials of that realm and user name.
	void save(std::string displayName, std::string uri, std::string username, std::string password, std::string realm,
	          bool storeNewFriendsInIt);
	// Takes the address book out of the core, with the credentials its saves added.
	void remove();

	void onSyncStatusChanged(const std::shared_ptr<kestrova::FriendList> &friendList, int status,
	                         const std::string &message) override;

signals:
	void saved(bool success, QString message);
	void removed();
	void syncStarted();

private:
	void stopListening();
	// Another CardDAV book whose credentials are of that realm and user name and whose address is
	// at another origin than uri; null for none.
	std::shared_ptr<kestrova::FriendList> bookElsewhere(const kestrova::Core &core, const std::string &uri,
	                                                    const std::string &username, const std::string &realm) const;

	std::weak_ptr<CarddavModel> mWeakSelf;
	bool mStoreNewFriendsInIt = false;
	std::shared_ptr<kestrova::FriendList> mFriendList;
	std::shared_ptr<const kestrova::AuthInfo> mFoundAuthInfo;
	std::shared_ptr<kestrova::AuthInfo> mAddedAuthInfo;
	DECLARE_ABSTRACT_OBJECT
};
