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
	// user), or a password alone for the book's own user name and realm; the book answers its
	// server with them alone. A stored password goes to the address and user name it was kept for:
	// saved with another address, user name or realm and no new password, the book keeps none, and
	// its former credentials leave the core unless another book answers with them. An address
	// given without what the book's own hides (the form shows it so) keeps the book's whole one.
	// The outcome comes as syncStarted, then saved. Refused at once (saved false, nothing changed)
	// when another book on another server keeps credentials of that realm and user name.
	void save(std::string displayName, std::string uri, std::string username, std::string password, std::string realm,
	          bool storeNewFriendsInIt);
	// Takes the address book out of the core, with its credentials unless another book answers
	// with them.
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
	// The book's credentials leave the core, unless another book answers with them.
	void releaseAuthInfo(const std::shared_ptr<kestrova::Core> &core);

	std::weak_ptr<CarddavModel> mWeakSelf;
	bool mStoreNewFriendsInIt = false;
	std::shared_ptr<kestrova::FriendList> mFriendList;
	std::shared_ptr<const kestrova::AuthInfo> mFoundAuthInfo;
	std::shared_ptr<kestrova::AuthInfo> mAddedAuthInfo;
	DECLARE_ABSTRACT_OBJECT
};
