// The core-thread model of one contact: the only place that reads and writes a contact's names,
// card fields, addresses, phone numbers, picture, favourite flag and devices in the core. It
// follows the contact's presence (as its listener, once handed its own pointer through setSelf)
// and the program-wide contact events of the driver, and re-emits every change as a signal.
// Made with UtilsBase::makeQObject_ptr in the core thread and used only there.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/Listener.h"

#include <QObject>
#include <QString>
#include <kestrova/friend.h>
#include <list>
#include <memory>

namespace kestrova {
class Address;
} // namespace kestrova

class FriendModel : public ::Listener<kestrova::Friend, kestrova::FriendListener>,
                    public kestrova::FriendListener,
                    public AbstractObject {
	Q_OBJECT
public:
	using AddressList = std::list<std::shared_ptr<kestrova::Address>>;
	using PhoneNumberList = std::list<std::shared_ptr<kestrova::FriendPhoneNumber>>;

	explicit FriendModel(const std::shared_ptr<kestrova::Friend> &contact, const QString &name = QString(),
	                     QObject *parent = nullptr);
	~FriendModel() override;

	// Null once the contact was removed.
	std::shared_ptr<kestrova::Friend> getFriend() const;

	// Card fields: reading or writing one gives the contact a card (named after it) when it has
	// none. The setters always announce the text they were given.
	QString getGivenName() const;
	void setGivenName(const QString &name);
	QString getFamilyName() const;
	void setFamilyName(const QString &name);
	QString getOrganization() const;
	void setOrganization(const QString &organization);
	QString getJob() const;
	void setJob(const QString &job);
	QString getPictureUri() const;
	// The card's 4.0 text.
	QString getVCardAsString() const;
	// The contact's own name; setting it also names the card (made when missing). No signal.
	QString getName() const;
	void setName(const QString &name);

	// The display name: cached, never written to the core. Without a cache, the given and family
	// names joined by one space, the space kept when one is empty.
	QString getFullName() const;
	void setFullName(const QString &name);

	AddressList getAddresses() const;
	void appendAddress(const std::shared_ptr<kestrova::Address> &address);
	void appendAddresses(const AddressList &addresses);
	void resetAddresses(const AddressList &addresses);
	void removeAddress(const std::shared_ptr<kestrova::Address> &address);
	void clearAddresses();
	void setAddress(const std::shared_ptr<kestrova::Address> &address);
	// The default address, URI only or in full; empty without one.
	QString getDefaultAddress() const;
	QString getDefaultFullAddress() const;

	PhoneNumberList getPhoneNumbers() const;
	void appendPhoneNumber(const std::shared_ptr<kestrova::FriendPhoneNumber> &number);
	void appendPhoneNumbers(const PhoneNumberList &numbers);
	void resetPhoneNumbers(const PhoneNumberList &numbers);
	void removePhoneNumber(const QString &number);
	void clearPhoneNumbers();

	bool getStarred() const;
	void setStarred(bool starred);
	// Deletes the file of the previous picture when it lies in the avatars folder.
	void setPictureUri(const QString &uri);

	std::list<std::shared_ptr<kestrova::FriendDevice>> getDevices() const;
	kestrova::SecurityLevel getSecurityLevel() const;
	kestrova::SecurityLevel getSecurityLevelForAddress(const std::shared_ptr<kestrova::Address> &address) const;

	static KestrovaEnums::Presence getPresence(const std::shared_ptr<kestrova::Friend> &contact);
	// The note in the language of the default locale (its first two letters); no other is tried.
	static QString getPresenceNote(const std::shared_ptr<kestrova::Friend> &contact);
	// The address of the CardDAV address book the contact is kept in; empty for any other.
	static QString getBookUrl(const std::shared_ptr<kestrova::Friend> &contact);
	// The photo as the avatar shows it (ContactPhoto::shown), or empty.
	static QString getShownPicture(const std::shared_ptr<kestrova::Friend> &contact);

	// The same contact object, or one with an address weakly equal to this one's default.
	bool isThisFriend(const std::shared_ptr<kestrova::Friend> &contact) const;
	// Removes the contact from the core (and first from the address book that takes new contacts,
	// which then synchronises) and announces it to every model.
	void remove();

	void onUpdated(const std::shared_ptr<kestrova::Friend> &contact);
	void onRemoved(const std::shared_ptr<kestrova::Friend> &contact);

signals:
	void pictureUriChanged(QString uri);
	void starredChanged(bool starred);
	void addressesChanged();
	void defaultAddressChanged();
	void phoneNumbersChanged();
	void fullNameChanged(QString name);
	void givenNameChanged(QString name);
	void familyNameChanged(QString name);
	void organizationChanged(QString orga);
	void jobChanged(QString job);
	void presenceReceived(KestrovaEnums::Presence presence, QString presenceNote);
	void updated();
	void removed();

private:
	void onPresenceReceived(const std::shared_ptr<kestrova::Friend> &contact) override;
	// The contact's card, made when missing; null without a contact.
	std::shared_ptr<kestrova::Vcard> vcard() const;
	// The first address becomes the default when the contact has none.
	void applyDefaultAddressRule();
	void applyFullNameRule();

	QString mFullName;
	DECLARE_ABSTRACT_OBJECT
};
