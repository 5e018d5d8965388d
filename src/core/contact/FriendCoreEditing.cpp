// What the contact form does to a mirror: setters, and the editing of addresses and numbers.
// Only address interpretation crosses to the core thread.
#include "FriendCore.h"

#include "model/core/CoreModel.h"
#include "model/tool/AddressReader.h"
#include "model/tool/PartyName.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <kestrova/address.h>
#include <kestrova/factory.h>
#include <kestrova/friend.h>

namespace {
void showInvalidAddress() {
	UtilsBase::showInformationPopup(FriendCore::tr("information_popup_error_title"),
	                                FriendCore::tr("information_popup_invalid_address_message"), false);
}
QString addressOf(const QVariant &entry) {
	return entry.toMap().value(QStringLiteral("address")).toString();
}
QString labelOf(const QVariant &entry) {
	return entry.toMap().value(QStringLiteral("label")).toString();
}
// A number as typed, but for the password of an address typed in its place: no callee needs it,
// and the entry is shown and stored. The core keeps numbers so; a text without "@" holds no
// password and stays exactly as typed.
QString keptNumber(const QString &number) {
	if (!number.contains(QLatin1Char('@'))) return number;
	const auto kept = kestrova::Factory::get()->createFriendPhoneNumber(UtilsBase::appStringToCoreString(number), "");
	return UtilsBase::coreStringToAppString(kept->getPhoneNumber());
}

// An address a contact keeps is named by the contact: one whose display name reads as another
// address or host would show that other one among the contact's addresses.
bool namesAnother(const std::shared_ptr<const kestrova::Address> &address) {
	return address && PartyName::readsAsAnotherAddress(
	                      UtilsBase::coreStringToAppString(address->getDisplayName()).trimmed(), *address);
}
} // namespace

void FriendCore::markUnsaved() {
	if (!mIsSaved) return;
	mIsSaved = false;
	emit isSavedChanged(false);
}

template <class Signal> bool FriendCore::assignText(QString &field, const QString &value, Signal changed) {
	if (field == value) return false;
	field = value;
	emit(this->*changed)();
	markUnsaved();
	return true;
}

// Names: stored simplified, announced as passed.
#define FRIEND_CORE_NAME_SETTER(Setter, Field, Signal)                                                                 \
	void FriendCore::Setter(const QString &name) {                                                                     \
		const QString simplified = name.simplified();                                                                  \
		if (Field == simplified) return;                                                                               \
		Field = simplified;                                                                                            \
		emit Signal(name);                                                                                             \
		markUnsaved();                                                                                                 \
	}
FRIEND_CORE_NAME_SETTER(setGivenName, mGivenName, givenNameChanged)
FRIEND_CORE_NAME_SETTER(setFamilyName, mFamilyName, familyNameChanged)
FRIEND_CORE_NAME_SETTER(setFullName, mFullName, fullNameChanged)
#undef FRIEND_CORE_NAME_SETTER

void FriendCore::setOrganization(const QString &organization) {
	assignText(mOrganization, organization, &FriendCore::organizationChanged);
}

void FriendCore::setJob(const QString &job) {
	assignText(mJob, job, &FriendCore::jobChanged);
}

void FriendCore::setPictureUri(const QString &uri) {
	assignText(mPictureUri, uri, &FriendCore::pictureUriChanged);
}

void FriendCore::setDefaultAddress(const QString &address) {
	if (mDefaultAddress == address) return;
	mDefaultAddress = address;
	emit defaultAddressChanged();
}

void FriendCore::setDefaultFullAddress(const QString &address) {
	if (mDefaultFullAddress == address) return;
	mDefaultFullAddress = address;
	emit defaultFullAddressChanged();
}

void FriendCore::onPictureUriChanged(const QString &uri) {
	mPictureUri = uri;
	emit pictureUriChanged();
}

void FriendCore::setPresence(KestrovaEnums::Presence presence, const QString &note) {
	Thread::mustBeInMainThread(log().arg("void FriendCore::setPresence(KestrovaEnums::Presence, QString)"));
	if (mPresence == presence && mPresenceNote == note) return;
	mPresence = presence;
	mPresenceNote = note;
	emit presenceChanged();
}

void FriendCore::setDevices(const QList<QVariant> &devices) {
	mDeviceList = devices;
	emit devicesChanged();
}

void FriendCore::resetAddresses(const QList<QVariant> &addresses) {
	mAddressList = addresses;
	emit addressChanged();
}

void FriendCore::resetPhoneNumbers(const QList<QVariant> &numbers) {
	mPhoneNumberList = numbers;
	emit phoneNumberChanged();
}

void FriendCore::setIsStored(bool isStored) {
	if (mIsStored == isStored) return;
	mIsStored = isStored;
	emit isStoredChanged();
}

void FriendCore::setIsSaved(bool isSaved) {
	if (mIsSaved == isSaved) return;
	mIsSaved = isSaved;
	if (isSaved) setIsStored(true);
	emit isSavedChanged(isSaved);
}

void FriendCore::onStarredChanged(bool starred) {
	mStarred = starred;
	save();
	emit starredChanged();
}

// Phone numbers -----------------------------------------------------------------------------

void FriendCore::appendPhoneNumber(const QString &label, const QString &number) {
	mPhoneNumberList.append(UtilsBase::createFriendAddressVariant(label, keptNumber(number)));
	emit phoneNumberChanged();
	markUnsaved();
}

void FriendCore::removePhoneNumber(int index) {
	// -1 is what the form passes for "no row": it removes nothing but still counts as an edit.
	if (index != -1) {
		if (index < 0 || index >= mPhoneNumberList.size()) return;
		mPhoneNumberList.removeAt(index);
	}
	emit phoneNumberChanged();
	markUnsaved();
}

void FriendCore::setPhoneNumberAt(int index, const QString &label, const QString &phoneNumber) {
	if (index < 0 || index >= mPhoneNumberList.size()) return;
	const QVariant &entry = mPhoneNumberList.at(index);
	const QString kept = keptNumber(phoneNumber);
	if (addressOf(entry) == kept) return;
	mPhoneNumberList[index] = UtilsBase::createFriendAddressVariant(label.isEmpty() ? labelOf(entry) : label, kept);
	emit phoneNumberChanged();
	markUnsaved();
}

// Addresses ---------------------------------------------------------------------------------

void FriendCore::appendAddress(const QString &addr) {
	if (addr.isEmpty()) return;
	const QWeakPointer<CoreBridge> weak = mCoreModelConnection;
	CoreBridge::toModel(weak, [weak, addr](CoreModel &) {
		auto address = ToolModel::interpretUrl(addr);
		if (namesAnother(address)) address = nullptr;
		const QString uri = address ? UtilsBase::coreStringToAppString(address->asStringUriOnly()) : QString();
		const QString full = address ? UtilsBase::coreStringToAppString(address->asString()) : QString();
		CoreBridge::toCore(weak, [uri, full](FriendCore &core) {
			if (uri.isEmpty()) {
				showInvalidAddress();
				return;
			}
			core.mAddressList.append(UtilsBase::createFriendAddressVariant(addressLabel(), uri));
			if (core.mDefaultFullAddress.isEmpty()) core.mDefaultFullAddress = full;
			if (core.mDefaultAddress.isEmpty()) core.mDefaultAddress = uri;
			emit core.addressChanged();
			core.markUnsaved();
		});
	});
}

void FriendCore::setAddressAt(int index, const QString &label, const QString &address) {
	if (index < 0 || index >= mAddressList.size()) return;
	const QString previous = addressOf(mAddressList.at(index));
	const QString newLabel = label.isEmpty() ? labelOf(mAddressList.at(index)) : label;
	if (UtilsBase::isUsername(address)) {
		const QWeakPointer<CoreBridge> weak = mCoreModelConnection;
		CoreBridge::toModel(weak, [weak, newLabel, previous, address](CoreModel &) {
			const auto interpreted = ToolModel::interpretUrl(address);
			const QString uri =
			    interpreted ? UtilsBase::coreStringToAppString(interpreted->asStringUriOnly()) : QString();
			if (!uri.isEmpty() && uri == previous) return;
			CoreBridge::toCore(weak, [newLabel, previous, uri](FriendCore &core) {
				if (uri.isEmpty()) {
					showInvalidAddress();
					return;
				}
				// The list may have changed meanwhile: the entry is the one that still holds the
				// previous address, if any.
				const auto found =
				    std::find_if(core.mAddressList.begin(), core.mAddressList.end(),
				                 [&previous](const QVariant &entry) { return addressOf(entry) == previous; });
				if (found == core.mAddressList.end()) return;
				*found = UtilsBase::createFriendAddressVariant(newLabel, uri);
				emit core.addressChanged();
				core.markUnsaved();
			});
		});
		return;
	}
	if (address == previous) return;
	// Saving drops what the factory cannot parse, and a call reads an address once, one way: refuse
	// either here, where the user can see it.
	const auto parsed = kestrova::Factory::get()->createAddress(UtilsBase::appStringToCoreString(address));
	const AddressReading reading = AddressReader::read(address, QString());
	if (!parsed || !reading || namesAnother(reading.address)) {
		showInvalidAddress();
		return;
	}
	// As typed, but for a password: no callee needs one, and the entry is shown and stored.
	const QString kept = parsed->getPassword().empty() ? address : UtilsBase::coreStringToAppString(parsed->asString());
	if (kept == previous) return;
	mAddressList[index] = UtilsBase::createFriendAddressVariant(newLabel, kept);
	emit addressChanged();
	markUnsaved();
}

void FriendCore::removeAddress(int index) {
	if (index < 0 || index >= mAddressList.size()) return;
	const QString address = addressOf(mAddressList.at(index));
	if (address == mDefaultFullAddress) mDefaultFullAddress = QString();
	if (address == mDefaultAddress) mDefaultAddress = QString();
	mAddressList.removeAt(index);
	emit addressChanged();
	markUnsaved();
}
