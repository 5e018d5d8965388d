/*
 * Wraps one contact of the core. Methods that change its data write to the contact first and then
 * emit, and two private rules hang on those signals through direct connections: one picks a
 * default address, the other rebuilds the display name. Both have run by the time the emit
 * returns. Changes made elsewhere arrive through the driver's friendUpdated and friendRemoved and
 * are matched with isThisFriend(). After a removal the monitored contact is null, so reads of it
 * give empty or neutral values and writes to it do nothing.
 */
#include "FriendModel.h"

#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/providers/ContactPhoto.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <QLocale>
#include <kestrova/address.h>
#include <kestrova/presence.h>
#include <kestrova/vcard.h>

DEFINE_ABSTRACT_OBJECT(FriendModel)

namespace {
QString text(const std::string &value) {
	return UtilsBase::coreStringToAppString(value);
}
std::string core(const QString &value) {
	return UtilsBase::appStringToCoreString(value);
}
} // namespace

FriendModel::FriendModel(const std::shared_ptr<kestrova::Friend> &contact, const QString &name, QObject *parent)
    : ::Listener<kestrova::Friend, kestrova::FriendListener>(contact, parent) {
	Thread::mustBeInKestrovaThread(getClassName());
	// Connected first, so these rules run before any other receiver.
	connect(this, &FriendModel::addressesChanged, this, &FriendModel::applyDefaultAddressRule, Qt::DirectConnection);
	connect(this, &FriendModel::defaultAddressChanged, this, &FriendModel::applyDefaultAddressRule,
	        Qt::DirectConnection);
	// Fills in an unnamed contact only; a name it already has wins. This comes before the lookup
	// below, which can fall back on it.
	if (contact && contact->getName().empty() && !name.isEmpty()) contact->setName(core(name));
	if (contact) {
		// The display name starts as the first text that is not empty: the card's full name, the
		// contact's name, then the organization. The card is asked for directly and not through
		// vcard(), so this lookup creates none.
		const auto card = contact->getVcard();
		mFullName = card ? text(card->getFullName()) : QString();
		if (mFullName.isEmpty()) mFullName = text(contact->getName());
		if (mFullName.isEmpty()) mFullName = text(contact->getOrganization());
	}
	connect(this, &FriendModel::givenNameChanged, this, &FriendModel::applyFullNameRule, Qt::DirectConnection);
	connect(this, &FriendModel::familyNameChanged, this, &FriendModel::applyFullNameRule, Qt::DirectConnection);
	// Without a driver the model still serves its contact but hears of no update or removal.
	if (const auto driver = CoreModel::getInstance()) {
		connect(driver.get(), &CoreModel::friendUpdated, this, &FriendModel::onUpdated);
		connect(driver.get(), &CoreModel::friendRemoved, this, &FriendModel::onRemoved);
	}
}

FriendModel::~FriendModel() {
	Thread::mustBeInKestrovaThread("~FriendModel");
}

std::shared_ptr<kestrova::Friend> FriendModel::getFriend() const {
	return mMonitor;
}

// Const, yet it can change the contact: the first access creates a card, so even a getter may
// write to the core. Callers check for null, which also covers a card that could not be made.
std::shared_ptr<kestrova::Vcard> FriendModel::vcard() const {
	if (!mMonitor) return nullptr;
	if (!mMonitor->getVcard()) mMonitor->createVcard(mMonitor->getName());
	return mMonitor->getVcard();
}

// Names and card fields ---------------------------------------------------------------------

#define FRIEND_MODEL_CARD_FIELD(Getter, Setter, CardGetter, CardSetter, Signal)                                        \
	QString FriendModel::Getter() const {                                                                              \
		const auto card = vcard();                                                                                     \
		return card ? text(card->CardGetter()) : QString();                                                            \
	}                                                                                                                  \
	void FriendModel::Setter(const QString &value) {                                                                   \
		const auto card = vcard();                                                                                     \
		if (!card) return;                                                                                             \
		card->CardSetter(core(value));                                                                                 \
		emit Signal(value);                                                                                            \
	}

// The setter writes the card before it emits, because applyFullNameRule() reads the names back
// from the card. With the family name "Lee", setGivenName("Ann") stores "Ann", emits, and the rule
// caches "Ann Lee". Without a card the setter emits nothing.
FRIEND_MODEL_CARD_FIELD(getGivenName, setGivenName, getGivenName, setGivenName, givenNameChanged)
FRIEND_MODEL_CARD_FIELD(getFamilyName, setFamilyName, getFamilyName, setFamilyName, familyNameChanged)
FRIEND_MODEL_CARD_FIELD(getOrganization, setOrganization, getOrganization, setOrganization, organizationChanged)
FRIEND_MODEL_CARD_FIELD(getJob, setJob, getJobTitle, setJobTitle, jobChanged)
#undef FRIEND_MODEL_CARD_FIELD

QString FriendModel::getPictureUri() const {
	const auto card = vcard();
	return card ? text(card->getPhoto()) : QString();
}

QString FriendModel::getVCardAsString() const {
	const auto card = vcard();
	return card ? text(card->asVcard4String()) : QString();
}

QString FriendModel::getName() const {
	return mMonitor ? text(mMonitor->getName()) : QString();
}

// The cached display name is left alone, so getFullName() keeps its earlier text after this call.
void FriendModel::setName(const QString &name) {
	if (!mMonitor) return;
	mMonitor->createVcard(core(name));
	mMonitor->setName(core(name));
}

QString FriendModel::getFullName() const {
	return mFullName.isEmpty() ? getGivenName() + ' ' + getFamilyName() : mFullName;
}

// An empty name drops the cache. The signal therefore carries getFullName(), which then falls back
// on the given and family names, and not the argument.
void FriendModel::setFullName(const QString &name) {
	if (name == mFullName) return;
	mFullName = name;
	emit fullNameChanged(getFullName());
}

// Leaves out empty parts, so "Ann" with no family name gives "Ann" without the trailing space of
// the getFullName() fallback. When both are empty the cached name stays, which keeps a name taken
// from the organization.
void FriendModel::applyFullNameRule() {
	QStringList parts{getGivenName(), getFamilyName()};
	parts.removeAll(QString());
	if (!parts.isEmpty()) setFullName(parts.join(' '));
}

// Addresses ---------------------------------------------------------------------------------

FriendModel::AddressList FriendModel::getAddresses() const {
	return mMonitor ? mMonitor->getAddresses() : AddressList();
}

void FriendModel::appendAddress(const std::shared_ptr<kestrova::Address> &address) {
	if (!mMonitor || !address) return;
	mMonitor->addAddress(address);
	emit addressesChanged();
}

// Null entries are skipped, and the signal is sent once for the whole list, even an empty one.
// clearAddresses() depends on that to announce its change.
void FriendModel::appendAddresses(const AddressList &addresses) {
	if (!mMonitor) return;
	for (const auto &address : addresses)
		if (address) mMonitor->addAddress(address);
	emit addressesChanged();
}

// The removals are silent; the one signal comes from appendAddresses(), so receivers see the
// finished list and not an empty one in between.
void FriendModel::resetAddresses(const AddressList &addresses) {
	if (!mMonitor) return;
	for (const auto &address : mMonitor->getAddresses())
		mMonitor->removeAddress(address);
	appendAddresses(addresses);
}

void FriendModel::removeAddress(const std::shared_ptr<kestrova::Address> &address) {
	if (!mMonitor || !address) return;
	mMonitor->removeAddress(address);
	emit addressesChanged();
}

void FriendModel::clearAddresses() {
	resetAddresses({});
}

void FriendModel::setAddress(const std::shared_ptr<kestrova::Address> &address) {
	if (!mMonitor || !address) return;
	mMonitor->setAddress(address);
	emit defaultAddressChanged();
}

// Sets the default on the contact itself and not through setAddress(), whose signal would call
// this rule again. An existing default is never replaced here: after appending b to a contact
// whose default is a, a stays.
void FriendModel::applyDefaultAddressRule() {
	if (!mMonitor || mMonitor->getAddress()) return;
	const auto addresses = mMonitor->getAddresses();
	if (!addresses.empty()) mMonitor->setAddress(addresses.front());
}

QString FriendModel::getDefaultAddress() const {
	const auto address = mMonitor ? mMonitor->getAddress() : nullptr;
	return address ? text(address->asStringUriOnly()) : QString();
}

QString FriendModel::getDefaultFullAddress() const {
	const auto address = mMonitor ? mMonitor->getAddress() : nullptr;
	return address ? text(address->asString()) : QString();
}

// Phone numbers -----------------------------------------------------------------------------

FriendModel::PhoneNumberList FriendModel::getPhoneNumbers() const {
	return mMonitor ? mMonitor->getPhoneNumbersWithLabel() : PhoneNumberList();
}

void FriendModel::appendPhoneNumber(const std::shared_ptr<kestrova::FriendPhoneNumber> &number) {
	if (!mMonitor || !number) return;
	mMonitor->addPhoneNumberWithLabel(number);
	emit phoneNumbersChanged();
}

void FriendModel::appendPhoneNumbers(const PhoneNumberList &numbers) {
	if (!mMonitor) return;
	for (const auto &number : numbers)
		if (number) mMonitor->addPhoneNumberWithLabel(number);
	emit phoneNumbersChanged();
}

// Works like resetAddresses(): silent removals, then one signal from appendPhoneNumbers(). Numbers
// are removed by their plain text but added back with their labels.
void FriendModel::resetPhoneNumbers(const PhoneNumberList &numbers) {
	if (!mMonitor) return;
	for (const auto &number : mMonitor->getPhoneNumbers())
		mMonitor->removePhoneNumber(number);
	appendPhoneNumbers(numbers);
}

void FriendModel::removePhoneNumber(const QString &number) {
	if (!mMonitor) return;
	mMonitor->removePhoneNumber(core(number));
	emit phoneNumbersChanged();
}

void FriendModel::clearPhoneNumbers() {
	resetPhoneNumbers({});
}

// Flags, picture and devices ----------------------------------------------------------------

bool FriendModel::getStarred() const {
	return mMonitor && mMonitor->getStarred();
}

void FriendModel::setStarred(bool starred) {
	Thread::mustBeInKestrovaThread(log().arg("void FriendModel::setStarred(bool)"));
	if (!mMonitor) return;
	mMonitor->setStarred(starred);
	emit starredChanged(starred);
}

void FriendModel::setPictureUri(const QString &uri) {
	Thread::mustBeInKestrovaThread(log().arg("void FriendModel::setPictureUri(const QString &)"));
	if (!mMonitor) return;
	// Read before setPhoto() overwrites it, since the old path is needed to delete the file.
	// Setting the same picture again must keep its file, hence the comparison. A failed deletion
	// is only logged, and the new picture is set all the same.
	const QString previous = text(mMonitor->getPhoto());
	if (!previous.isEmpty() && previous != uri) {
		// Photo texts also come from synchronised address books: only a file of our own goes.
		QString path;
		if (UtilsBase::removeAvatarFile(previous, &path) == UtilsBase::AvatarRemoval::Failed)
			qWarning().noquote() << log().arg("Cannot delete old avatar file at ") + path;
	}
	mMonitor->setPhoto(core(uri));
	emit pictureUriChanged(uri);
}

std::list<std::shared_ptr<kestrova::FriendDevice>> FriendModel::getDevices() const {
	return mMonitor ? mMonitor->getDevices() : std::list<std::shared_ptr<kestrova::FriendDevice>>();
}

kestrova::SecurityLevel FriendModel::getSecurityLevel() const {
	return mMonitor ? mMonitor->getSecurityLevel() : kestrova::SecurityLevel::None;
}

kestrova::SecurityLevel
FriendModel::getSecurityLevelForAddress(const std::shared_ptr<kestrova::Address> &address) const {
	return mMonitor ? mMonitor->getSecurityLevelForAddress(address) : kestrova::SecurityLevel::None;
}

// Presence ----------------------------------------------------------------------------------

KestrovaEnums::Presence FriendModel::getPresence(const std::shared_ptr<kestrova::Friend> &contact) {
	return ToolModel::corePresenceModelToAppPresence(contact ? contact->getPresenceModel() : nullptr);
}

QString FriendModel::getPresenceNote(const std::shared_ptr<kestrova::Friend> &contact) {
	const auto model = contact ? contact->getPresenceModel() : nullptr;
	if (!model) return QString();
	// A locale named "fr_FR" asks for the note in "fr".
	const QString language = QLocale().name().left(2);
	const auto note = model->getNote(core(language));
	return note ? text(note->getContent()) : QString();
}

QString FriendModel::getBookUrl(const std::shared_ptr<kestrova::Friend> &contact) {
	const auto list = contact ? contact->getFriendList() : nullptr;
	return list && list->getType() == kestrova::FriendList::Type::CardDAV ? text(list->getUri()) : QString();
}

QString FriendModel::getShownPicture(const std::shared_ptr<kestrova::Friend> &contact) {
	return contact ? ContactPhoto::shown(text(contact->getPhoto()), getBookUrl(contact)) : QString();
}

// Reports the presence of the contact passed in; one without an address is logged as "NULL".
void FriendModel::onPresenceReceived(const std::shared_ptr<kestrova::Friend> &contact) {
	const auto address = contact ? contact->getAddress() : nullptr;
	const auto presence = getPresence(contact);
	qInfo().noquote() << log().arg("presence received for contact")
	                  << (address ? text(address->asStringUriOnly()) : QStringLiteral("NULL"))
	                  << KestrovaEnums::toString(presence);
	emit presenceReceived(presence, getPresenceNote(contact));
}

// Identity and removal ----------------------------------------------------------------------

bool FriendModel::isThisFriend(const std::shared_ptr<kestrova::Friend> &contact) const {
	// A model whose contact was removed matches nothing, not even null.
	if (!mMonitor) return false;
	if (contact == mMonitor) return true;
	// Another object can stand for the same contact, so addresses are compared too. The check goes
	// one way: all addresses of the other contact against the default of this one. Without a
	// default, only the same object matches.
	const auto defaultAddress = mMonitor->getAddress();
	if (!defaultAddress || !contact) return false;
	for (const auto &address : contact->getAddresses())
		if (address->weakEqual(defaultAddress)) return true;
	return false;
}

void FriendModel::remove() {
	if (!mMonitor) return;
	// This copy keeps the contact alive and at hand: the friendRemoved emitted below can reach
	// onRemoved() of this very model, which clears the monitored contact.
	const auto contact = mMonitor;
	const auto list = contact->getFriendList();
	if (list && list == SettingsModel::getCardDAVListForNewFriends()) {
		list->removeFriend(contact);
		list->synchronizeFriendsFromServer();
	}
	contact->remove();
	// Sent through the driver so that other models of the contact and the FriendsManager cache
	// hear it too. This model's own removed() follows from onRemoved().
	if (const auto driver = CoreModel::getInstance()) emit driver->friendRemoved(contact);
}

void FriendModel::onUpdated(const std::shared_ptr<kestrova::Friend> &contact) {
	if (!isThisFriend(contact)) return;
	// The values come from the monitored contact, not from the argument, which may be another
	// object with a matching address. The two name signals also refresh the cached display name,
	// so it is current when updated() goes out last.
	emit givenNameChanged(getGivenName());
	emit familyNameChanged(getFamilyName());
	emit organizationChanged(getOrganization());
	emit jobChanged(getJob());
	emit pictureUriChanged(getPictureUri());
	emit updated();
}

void FriendModel::onRemoved(const std::shared_ptr<kestrova::Friend> &contact) {
	if (!contact || !isThisFriend(contact)) return;
	// Detached before the signal, so a receiver of removed() already gets null from getFriend().
	// The match above has to come first, as it needs the contact.
	setMonitor(nullptr);
	emit removed();
}
