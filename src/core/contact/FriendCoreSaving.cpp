// The end of an edit: save (write a snapshot into the model, or create the contact), undo (read
// the stored values back) and remove, with the transfers between a mirror and its model.
#include "FriendCore.h"

#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <kestrova/address.h>
#include <kestrova/core.h>
#include <kestrova/factory.h>
#include <kestrova/friend.h>

namespace {
// Serves both lists: a phone number entry keeps its number under "address" too. A missing key
// gives an empty text.
QString addressOf(const QVariant &entry) {
	return entry.toMap().value(QStringLiteral("address")).toString();
}
QString labelOf(const QVariant &entry) {
	return entry.toMap().value(QStringLiteral("label")).toString();
}
// The URI-only form of an address text; the text itself when it does not parse.
QString uriOnly(const QString &text) {
	const auto address = kestrova::Factory::get()->createAddress(UtilsBase::appStringToCoreString(text));
	return address ? UtilsBase::coreStringToAppString(address->asStringUriOnly()) : text;
}
// The second pointer shares ownership with `model` but points at its listener part. By passing it
// to setSelf() the model comes to own itself, and it lives on until onRemoveListener() is called,
// even if the caller drops the returned pointer.
std::shared_ptr<FriendModel> listeningModel(const std::shared_ptr<kestrova::Friend> &contact) {
	auto model = UtilsBase::makeQObject_ptr<FriendModel>(contact);
	model->setSelf(std::shared_ptr<kestrova::FriendListener>(model, model.get()));
	return model;
}
} // namespace

// Runs in the core thread on a snapshot, never on the mirror the user is still editing; save() and
// saveNewContact() both make sure of that.
void FriendCore::writeIntoModel(std::shared_ptr<FriendModel> model) const {
	Thread::mustBeInKestrovaThread(
	    QString("[%1] void FriendCore::writeIntoModel(std::shared_ptr<FriendModel>) const").arg(getClassName()));
	const auto contact = model ? model->getFriend() : nullptr;
	if (!contact) return; // removed meanwhile
	// Opens the change that done() closes below; an early return added between the two would leave
	// the contact in its editing state.
	contact->edit();
	// The first non-empty choice wins: given and family name, then full name, then organization.
	// "A" and "B" give "A B", "A" alone gives "A" without a trailing space, and with both empty
	// the full name is taken.
	QString name = mGivenName;
	if (!mGivenName.isEmpty() && !mFamilyName.isEmpty()) name += ' ';
	name += mFamilyName;
	if (name.isEmpty()) name = mFullName;
	if (name.isEmpty()) name = mOrganization;
	model->setName(name);

	const auto factory = kestrova::Factory::get();
	FriendModel::AddressList addresses;
	for (const QVariant &entry : mAddressList)
		addresses.push_back(factory->createAddress(UtilsBase::appStringToCoreString(addressOf(entry))));
	model->resetAddresses(addresses);
	// save() has already made the main address either empty or one that matches a listed entry, so
	// it agrees with the list written just above.
	model->setAddress(ToolModel::interpretUrl(mDefaultFullAddress));

	FriendModel::PhoneNumberList numbers;
	for (const QVariant &entry : mPhoneNumberList)
		numbers.push_back(factory->createFriendPhoneNumber(UtilsBase::appStringToCoreString(addressOf(entry)),
		                                                   UtilsBase::appStringToCoreString(labelOf(entry))));
	model->resetPhoneNumbers(numbers);

	model->setGivenName(mGivenName);
	model->setFamilyName(mFamilyName);
	model->setOrganization(mOrganization);
	// The model composes the full name from new given and family names; the mirror's own one is
	// stale then and would undo a rename.
	if (mGivenName.isEmpty() && mFamilyName.isEmpty()) model->setFullName(mFullName);
	model->setJob(mJob);
	model->setPictureUri(mPictureUri);
	contact->done();
	// Emitted after done(), so that whoever reads the contact in response finds the finished
	// values.
	emit model->updated();
}

// Assigns the members directly and emits nothing, which is why undo() calls it on a private copy
// and leaves the signals to reset(). The model is dereferenced unchecked and must not be null.
void FriendCore::writeFromModel(const std::shared_ptr<FriendModel> &model) {
	Thread::mustBeInKestrovaThread(
	    QString("[%1] void FriendCore::writeFromModel(const std::shared_ptr<FriendModel> &)").arg(getClassName()));
	mAddressList = addressEntries(model);
	mDefaultAddress = model->getDefaultAddress();
	mDefaultFullAddress = model->getDefaultFullAddress();
	mPhoneNumberList.clear();
	for (const auto &number : model->getPhoneNumbers())
		mPhoneNumberList.append(
		    UtilsBase::createFriendAddressVariant(UtilsBase::coreStringToAppString(number->getLabel()),
		                                          UtilsBase::coreStringToAppString(number->getPhoneNumber())));
	mGivenName = model->getGivenName();
	mFamilyName = model->getFamilyName();
	mOrganization = model->getOrganization();
	mJob = model->getJob();
	mPictureUri = model->getPictureUri();
}

// Brings the mirror to the values of `other` in the mirror's own thread. The two lists are
// announced even when they are equal; the other values go through their setters.
void FriendCore::reset(const FriendCore &other) {
	mAddressList = other.mAddressList;
	emit addressChanged();
	mPhoneNumberList = other.mPhoneNumberList;
	emit phoneNumberChanged();
	setDefaultAddress(other.mDefaultAddress);
	setDefaultFullAddress(other.mDefaultFullAddress);
	setGivenName(other.mGivenName);
	setFamilyName(other.mFamilyName);
	setOrganization(other.mOrganization);
	setFullName(other.mFullName);
	setJob(other.mJob);
	setPictureUri(other.mPictureUri);
	// Comes last, so that it decides the saved state whatever the setters above did to it.
	setIsSaved(mFriendModel != nullptr);
}

// Settles the main address first, then copies the mirror, so that the copy carries the corrected
// address. The core thread works on that copy while the user may go on typing here.
void FriendCore::save() {
	Thread::mustBeInMainThread(getClassName() + "::save()");
	if (mAddressList.isEmpty()) {
		mDefaultFullAddress = QLatin1String("");
		emit defaultFullAddressChanged();
	} else {
		// Entries are URI only: a main address with a display name is kept when its URI is listed.
		const QString mainUri = uriOnly(mDefaultFullAddress);
		// With a main address "Desk <A>", a list holding A keeps it as it is, display name
		// included; a list holding only B makes B the main address.
		const bool listed = std::any_of(mAddressList.cbegin(), mAddressList.cend(), [&](const QVariant &entry) {
			const QString address = addressOf(entry);
			return address == mDefaultFullAddress || address == mainUri;
		});
		if (!listed) {
			mDefaultFullAddress = addressOf(mAddressList.first());
			emit defaultFullAddressChanged();
		}
	}
	// The last reference may well be dropped in the core thread, hence a deleter of its own
	// instead of a plain delete.
	const QSharedPointer<FriendCore> snapshot(new FriendCore(*this), &ThreadHandoff::deleteLater);
	if (!mFriendModel) {
		saveNewContact(snapshot);
		return;
	}
	const QWeakPointer<ModelBridge> weak = mFriendModelConnection;
	const QString context = getClassName() + "::save()";
	// The captured pointer keeps the model alive until the write is done. The result returns
	// through the weak bridge, so a mirror closed meanwhile is not held back by its save.
	ModelBridge::toModel(weak, [weak, snapshot, context, model = mFriendModel](FriendModel &) {
		Thread::mustBeInKestrovaThread(context);
		snapshot->writeIntoModel(model);
		const QString vCard = model->getVCardAsString();
		ModelBridge::toCore(weak, [vCard](FriendCore &core) { core.completeSave(vCard, true); });
	});
}

// Takes the CoreModel bridge, since a mirror without a model has no model bridge to cross. A
// contact of the application's list that already has one of the addresses is extended; otherwise a
// new one is created.
void FriendCore::saveNewContact(const QSharedPointer<FriendCore> &snapshot) {
	const QWeakPointer<CoreBridge> weak = mCoreModelConnection;
	CoreBridge::toModel(weak, [weak, snapshot](CoreModel &coreModel) {
		const auto appList = ToolModel::getAppFriendList();
		std::shared_ptr<kestrova::Friend> existing;
		for (const QVariant &entry : snapshot->mAddressList) {
			// The first address that finds a contact decides, in the order of the list; a text
			// that gives no address is skipped.
			const auto address = ToolModel::interpretUrl(addressOf(entry));
			if (address && (existing = appList->findFriendByAddress(address))) break;
		}
		std::shared_ptr<FriendModel> model;
		bool success = true;
		if (existing) {
			model = listeningModel(existing);
			// The form did not show the contact's other addresses and numbers: they stay.
			const auto has = [](const QList<QVariant> &entries, const QString &address) {
				// Compares the exact text: "0123" and "01 23" count as two numbers and both are
				// kept.
				return std::any_of(entries.cbegin(), entries.cend(),
				                   [&](const QVariant &entry) { return addressOf(entry) == address; });
			};
			// The merge changes the snapshot only. Typed entries stay in front and the contact's
			// other ones follow, so the rewrite of both lists in writeIntoModel() loses none of
			// them.
			for (const QVariant &entry : addressEntries(model))
				if (!has(snapshot->mAddressList, addressOf(entry))) snapshot->mAddressList.append(entry);
			for (const auto &number : model->getPhoneNumbers()) {
				const QString text = UtilsBase::coreStringToAppString(number->getPhoneNumber());
				if (!has(snapshot->mPhoneNumberList, text))
					snapshot->mPhoneNumberList.append(UtilsBase::createFriendAddressVariant(
					    UtilsBase::coreStringToAppString(number->getLabel()), text));
			}
			snapshot->writeIntoModel(model);
			emit coreModel.friendUpdated(existing);
		} else {
			const auto core = coreModel.getCore();
			if (!core) return;
			const auto contact = core->createFriend();
			model = listeningModel(contact);
			// The contact is filled before it joins a list, so the list receives it complete.
			snapshot->writeIntoModel(model);
			// The address book chosen for new contacts comes first; the application's own list
			// stands in when there is none.
			auto list = SettingsModel::getCardDAVListForNewFriends();
			if (!list) list = ToolModel::getAppFriendList();
			// Zero means added. With another result the subscriptions, the synchronisation and
			// friendCreated() are skipped, and completeSave() shows the error popup.
			success = list->addFriend(contact) == 0;
			if (success) {
				list->updateSubscriptions();
				if (list->getType() == kestrova::FriendList::Type::CardDAV) list->synchronizeFriendsFromServer();
				emit coreModel.friendCreated(contact);
			}
		}
		const QString vCard = model->getVCardAsString();
		const bool created = !existing;
		const bool delivered = CoreBridge::toCore(weak, [model, vCard, success, created](FriendCore &core) {
			// Must precede setSelf(), whose handlers are attached to this model.
			core.mFriendModel = model;
			const auto me = core.mSelf.toStrongRef();
			// A creation joins first, so that saved() announces it; the existing contact was
			// announced in the core thread already and is joined after saved().
			if (created) core.setSelf(me);
			core.completeSave(vCard, success);
			if (!created) core.setSelf(me);
		});
		// Nobody took the model: it must not keep listening (and owning itself) for ever.
		if (!delivered) model->onRemoveListener();
	});
}

// Runs in the mirror's thread as the last step of both ways to save. saved() also triggers the
// relay that announces the contact to the core, so it must not be emitted for a failure.
void FriendCore::completeSave(const QString &vCard, bool success) {
	mVCardString = vCard;
	setIsSaved(success);
	if (success)
		emit saved();
	else
		UtilsBase::showInformationPopup(tr("information_popup_error_title"),
		                                tr("information_popup_contact_not_saved_message"), false);
}

// Changes nothing in the mirror itself; its removed() signal follows from the model's. A contact
// never stored has no model, and nothing happens.
void FriendCore::remove() {
	if (!mFriendModel) return;
	ModelBridge::toModel(mFriendModelConnection, [](FriendModel &model) { model.remove(); });
}

// Makes a round trip: a copy is filled from the model in the core thread, then reset() applies it
// here. Edits typed in between are overwritten. Without a model there are no stored values to
// return to.
void FriendCore::undo() {
	if (!mFriendModel) return;
	const QSharedPointer<FriendCore> copy(new FriendCore(*this), &ThreadHandoff::deleteLater);
	const QWeakPointer<ModelBridge> weak = mFriendModelConnection;
	ModelBridge::toModel(weak, [weak, copy, model = mFriendModel](FriendModel &) {
		copy->writeFromModel(model);
		ModelBridge::toCore(weak, [copy](FriendCore &core) { core.reset(*copy); });
	});
}
