/*
 * Builds the mirror of a contact and answers reads from it. The constructor copies the contact's
 * values into plain fields in the calling thread, setSelf joins the mirror to its models through
 * bridges, and only then does create move it to the application's thread, where it is also
 * destroyed. Getters use these fields alone, some deriving their result on each call. The static
 * entry builders at the end read the model and no mirror field, so they can run in the core thread
 * while the mirror lives in the other.
 */
#include "FriendCore.h"

#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/providers/ContactPhoto.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <kestrova/address.h>
#include <kestrova/friend.h>
#include <kestrova/vcard.h>

DEFINE_ABSTRACT_OBJECT(FriendCore)

QString FriendCore::addressLabel() {
	return tr("sip_address");
}

QString FriendCore::phoneLabel() {
	return tr("device_id");
}

QSharedPointer<FriendCore> FriendCore::create(const std::shared_ptr<kestrova::Friend> &contact, bool isStored,
                                              int sourceFlags) {
	// The last reference may be dropped in either thread, but the destructor insists on the main
	// one, so deletion goes through ThreadHandoff instead of happening in place.
	QSharedPointer<FriendCore> me(new FriendCore(contact, isStored, sourceFlags), &ThreadHandoff::deleteLater);
	me->setSelf(me);
	// Comes last because Qt lets an object be moved only from the thread it currently belongs to,
	// and only without a parent.
	if (QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

FriendCore::FriendCore(const std::shared_ptr<kestrova::Friend> &contact, bool isStored, int sourceFlags)
    : QObject(nullptr) {
	// The shared pointer owns the mirror; without this the QML engine could take ownership and
	// collect it while C++ still holds it.
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	if (contact) {
		Thread::mustBeInKestrovaThread(getClassName());
		mFriendModel = UtilsBase::makeQObject_ptr<FriendModel>(contact);
		// The listener pointer shares the model's reference count instead of starting a second
		// one, which would delete the model twice.
		mFriendModel->setSelf(std::shared_ptr<kestrova::FriendListener>(mFriendModel, mFriendModel.get()));
		// The mirror may be gone before the UI thread runs this.
		const auto presence = FriendModel::getPresence(contact);
		const QString note = FriendModel::getPresenceNote(contact);
		// setPresence insists on the main thread while this runs in the core thread, so the values
		// are read here and posted. Without an application object the presence stays Undefined.
		QPointer<FriendCore> guarded(this);
		if (QCoreApplication *app = QCoreApplication::instance())
			ThreadHandoff::post(app, [guarded, presence, note] {
				if (guarded) guarded->setPresence(presence, note);
			});
		mPictureUri = UtilsBase::coreStringToAppString(contact->getPhoto());
		mBookUrl = FriendModel::getBookUrl(contact);
		mFullName = mFriendModel->getFullName();
		// The contact's own main address wins; otherwise the first one in its list stands in, and
		// with no address both default fields stay empty.
		auto main = contact->getAddress();
		if (!main)
			for (const auto &address : contact->getAddresses())
				if (address) {
					main = address;
					break;
				}
		if (const auto card = contact->getVcard()) {
			mOrganization = UtilsBase::coreStringToAppString(card->getOrganization());
			mJob = UtilsBase::coreStringToAppString(card->getJobTitle());
			mGivenName = UtilsBase::coreStringToAppString(card->getGivenName());
			mFamilyName = UtilsBase::coreStringToAppString(card->getFamilyName());
			mVCardString = UtilsBase::coreStringToAppString(card->asVcard4String());
		}
		for (const auto &address : contact->getAddresses())
			mAddressList.append(UtilsBase::createFriendAddressVariant(
			    addressLabel(), UtilsBase::coreStringToAppString(address->asStringUriOnly())));
		if (main) {
			mDefaultAddress = UtilsBase::coreStringToAppString(main->asStringUriOnly());
			mDefaultFullAddress = UtilsBase::coreStringToAppString(main->asString());
		}
		mPhoneNumberList = phoneNumberEntries(mFriendModel);
		mDeviceList = deviceEntries(mFriendModel);
		// Must follow the filling of mDeviceList, from which it counts.
		updateVerifiedDevicesCount();
		mStarred = contact->getStarred();
		// Set directly because setIsSaved(true) would also mark the contact stored, while the
		// caller may have passed isStored as false.
		mIsSaved = true;
		mIsStored = isStored;
		// sourceFlags is a bit mask, so one contact can carry both sources. With the default 0,
		// only membership in the LDAP list can make the contact read-only.
		mIsLdap = (sourceFlags & int(KestrovaEnums::MagicSearchSource::LdapServers)) ||
		          ToolModel::friendIsInFriendList(ToolModel::getLdapFriendList(), contact);
		mIsCardDAV = sourceFlags & int(KestrovaEnums::MagicSearchSource::RemoteCardDAV);
		mIsAppFriend = ToolModel::friendIsInFriendList(ToolModel::getAppFriendList(), contact);
	}
	// getAllAddresses is built from both lists, so a change of either announces it too. This
	// stands outside the block above because a new contact needs it as well.
	connect(this, &FriendCore::addressChanged, this, &FriendCore::allAddressesChanged, Qt::DirectConnection);
	connect(this, &FriendCore::phoneNumberChanged, this, &FriendCore::allAddressesChanged, Qt::DirectConnection);
}

// A QObject cannot be copied, so the base starts fresh: no connections are taken over, not even
// the constructor's own. The vCard text and the weak self pointer stay empty too.
FriendCore::FriendCore(const FriendCore &other)
    : QObject(nullptr), AbstractObject(), mPhoneNumberList(other.mPhoneNumberList), mAddressList(other.mAddressList),
      mDefaultAddress(other.mDefaultAddress), mDefaultFullAddress(other.mDefaultFullAddress),
      mPictureUri(other.mPictureUri), mBookUrl(other.mBookUrl), mIsSaved(other.mIsSaved), mIsStored(other.mIsStored),
      mIsLdap(other.mIsLdap), mIsCardDAV(other.mIsCardDAV), mIsAppFriend(other.mIsAppFriend) {
	mGivenName = other.mGivenName;
	mFamilyName = other.mFamilyName;
	mFullName = other.mFullName;
	mOrganization = other.mOrganization;
	mJob = other.mJob;
}

FriendCore::~FriendCore() {
	Thread::mustBeInMainThread("~FriendCore");
	// The model can outlive the mirror, as getModel hands out shared references, so it is told to
	// drop its listener while it is still held here.
	if (mFriendModel) emit mFriendModel->removeListener();
	mCoreModelConnection.reset();
	mFriendModelConnection.reset();
	mFriendModel.reset();
}

void FriendCore::setSelf(QSharedPointer<FriendCore> me) {
	if (!me) return;
	// Held weakly, since a strong reference to itself would keep the mirror alive for good.
	mSelf = me;
	if (mFriendModel) {
		mFriendModelConnection = ModelBridge::create(me, mFriendModel);
		attachModelHandlers();
		// A mirror first joined without a model already has this bridge. It is kept because
		// address edits under way hold weak pointers to it, which a replacement could leave
		// expired.
		if (!mCoreModelConnection) mCoreModelConnection = CoreBridge::create(me, CoreModel::getInstance());
		attachCoreHandlers();
	} else {
		// A new contact needs this bridge before its first save: appendAddress has the typed text
		// interpreted in the core thread through it.
		mCoreModelConnection = CoreBridge::create(me, CoreModel::getInstance());
	}
}

std::shared_ptr<FriendModel> FriendCore::getModel() const {
	return mFriendModel;
}

// Recounts from scratch and announces even an unchanged count. setDevices does not call it, so
// whoever replaces the devices has to. Levels of verified, encrypted and verified give 2.
void FriendCore::updateVerifiedDevicesCount() {
	int count = 0;
	for (const QVariant &device : std::as_const(mDeviceList))
		if (device.toMap().value("securityLevel").value<KestrovaEnums::SecurityLevel>() ==
		    KestrovaEnums::SecurityLevel::EndToEndEncryptedAndVerified)
			++count;
	mVerifiedDeviceCount = count;
	emit verifiedDevicesChanged();
}

// Reading -----------------------------------------------------------------------------------

QList<QVariant> FriendCore::getPhoneNumbers() const {
	return mPhoneNumberList;
}
QList<QVariant> FriendCore::getAddresses() const {
	return mAddressList;
}
QList<QVariant> FriendCore::getDevices() const {
	return mDeviceList;
}
// An index outside the list, such as -1 for no row, gives an invalid QVariant instead of an
// assertion.
QVariant FriendCore::getAddressAt(int index) const {
	return index >= 0 && index < mAddressList.size() ? mAddressList.at(index) : QVariant();
}
QVariant FriendCore::getPhoneNumberAt(int index) const {
	return index >= 0 && index < mPhoneNumberList.size() ? mPhoneNumberList.at(index) : QVariant();
}
QString FriendCore::getGivenName() const {
	return mGivenName;
}
QString FriendCore::getFamilyName() const {
	return mFamilyName;
}
QString FriendCore::getFullName() const {
	return mFullName;
}
QString FriendCore::getOrganization() const {
	return mOrganization;
}
QString FriendCore::getJob() const {
	return mJob;
}
QString FriendCore::getDefaultAddress() const {
	return mDefaultAddress;
}
QString FriendCore::getDefaultFullAddress() const {
	return mDefaultFullAddress;
}
QString FriendCore::getPictureUri() const {
	return mPictureUri;
}
QString FriendCore::getShownPictureUri() const {
	return ContactPhoto::shown(mPictureUri, mBookUrl);
}
bool FriendCore::getStarred() const {
	return mStarred;
}
bool FriendCore::getIsSaved() const {
	return mIsSaved;
}
bool FriendCore::getIsStored() const {
	return mIsStored;
}
// Exposed to QML as constant, so both flags must be settled before the mirror is shown; a later
// change would go unnoticed there.
bool FriendCore::getReadOnly() const {
	return mIsLdap || mIsCardDAV;
}
bool FriendCore::isLdap() const {
	return mIsLdap;
}
bool FriendCore::isCardDAV() const {
	return mIsCardDAV;
}
bool FriendCore::isAppFriend() const {
	return mIsAppFriend;
}
QUrl FriendCore::getPresenceIcon() const {
	return UtilsBase::getPresenceIcon(mPresence);
}
QColor FriendCore::getPresenceColor() const {
	return UtilsBase::getPresenceColor(mPresence);
}
QString FriendCore::getPresenceStatus() const {
	return UtilsBase::getPresenceStatus(mPresence);
}
KestrovaEnums::Presence FriendCore::getPresence() const {
	return mPresence;
}
QString FriendCore::getPresenceNote() const {
	return mPresenceNote;
}
int FriendCore::getVerifiedDeviceCount() const {
	return mVerifiedDeviceCount;
}
// The text taken from the contact, not one built from the fields: the setters leave it as it is.
QString FriendCore::getVCard() const {
	return mVCardString;
}

QList<QVariant> FriendCore::getAllAddresses() const {
	// Works on a copy, so the stored numbers stay untouched. Numbers 1001 and 1002 with an address
	// whose user part is 1001 give 1002, then that address. The comparison is exact, so the same
	// number written with a prefix is kept beside the address.
	QList<QVariant> numbers = mPhoneNumberList;
	for (const QVariant &entry : mAddressList) {
		const QString user = UtilsBase::getUsername(entry.toMap().value("address").toString());
		numbers.removeIf(
		    [&user](const QVariant &number) { return number.toMap().value("address").toString() == user; });
	}
	return numbers + mAddressList;
}

// Compares with the full text that deviceEntries stored, so the same address written differently
// finds nothing. None therefore also means that no device matched; with several matches the first
// decides.
KestrovaEnums::SecurityLevel FriendCore::getSecurityLevelForAddress(const QString &address) const {
	for (const QVariant &device : mDeviceList) {
		const QVariantMap entry = device.toMap();
		if (entry.value("address").toString() == address)
			return entry.value("securityLevel").value<KestrovaEnums::SecurityLevel>();
	}
	return KestrovaEnums::SecurityLevel::None;
}

// Core-thread entries -----------------------------------------------------------------------

QList<QVariant> FriendCore::addressEntries(const std::shared_ptr<FriendModel> &model) {
	QList<QVariant> entries;
	// Null addresses are left out, so a position in the result need not be the position in the
	// model's own list.
	for (const auto &address : model->getAddresses())
		if (address)
			entries.append(UtilsBase::createFriendAddressVariant(
			    addressLabel(), UtilsBase::coreStringToAppString(address->asStringUriOnly())));
	return entries;
}

QList<QVariant> FriendCore::phoneNumberEntries(const std::shared_ptr<FriendModel> &model) {
	QList<QVariant> entries;
	for (const auto &number : model->getPhoneNumbers()) {
		QString label = UtilsBase::coreStringToAppString(number->getLabel());
		// A number without a label gets the standard one, so the form has a text to show beside
		// it.
		if (label.isEmpty()) label = phoneLabel();
		entries.append(
		    UtilsBase::createFriendAddressVariant(label, UtilsBase::coreStringToAppString(number->getPhoneNumber())));
	}
	return entries;
}

QList<QVariant> FriendCore::deviceEntries(const std::shared_ptr<FriendModel> &model) {
	QList<QVariant> entries;
	for (const auto &device : model->getDevices()) {
		const auto address = device->getAddress();
		// A device without an address is kept with an empty one, so it still appears in the list
		// and counts if verified.
		entries.append(UtilsBase::createFriendDeviceVariant(
		    UtilsBase::coreStringToAppString(device->getDisplayName()),
		    address ? UtilsBase::coreStringToAppString(address->asString()) : QString(),
		    KestrovaEnums::fromKestrova(device->getSecurityLevel())));
	}
	return entries;
}
