/*
 * Runs a contact search across two threads and keeps its outcome as list rows. A request starts in
 * the UI thread as lSearch, which empties the rows and hands the parameters to the search model in
 * the core thread; the results become contacts there and cross back to replace the rows. setSelf()
 * must run first, since it creates the model, and attachModel() then wires both directions before
 * initialized() is emitted. The handlers hold the bridges weakly, so work that arrives after the
 * list is gone is dropped.
 */
#include "MagicSearchList.h"

#include "core/contact/FriendCore.h"
#include "core/contact/FriendGui.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"
#include "model/search/MagicSearchModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>
#include <algorithm>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/core.h>
#include <kestrova/friend.h>
#include <kestrova/magic_search.h>
#include <memory>

DEFINE_ABSTRACT_OBJECT(MagicSearchList)

namespace {
using Contacts = QList<QSharedPointer<FriendCore>>;

// Null as soon as one link is missing: the core, its default account or the account's parameters.
// The caller then takes no address for its own.
std::shared_ptr<const kestrova::Address> ownAddress(const std::shared_ptr<kestrova::Core> &core) {
	const auto account = core ? core->getDefaultAccount() : nullptr;
	const auto params = account ? account->getParams() : nullptr;
	return params ? params->getIdentityAddress() : nullptr;
}

// A contact for an address found without its friend: named after the address's display name
// (given name, then the rest as family name), else its user name.
QSharedPointer<FriendCore> addressContact(const std::shared_ptr<kestrova::Core> &core,
                                          const std::shared_ptr<const kestrova::Address> &address, int sourceFlags) {
	// The friend gets a clone, because the address handed in is const.
	auto contact = core->createFriend();
	contact->setAddress(address->clone());
	auto made = FriendCore::create(contact, false, sourceFlags);
	const QString displayName = UtilsBase::coreStringToAppString(address->getDisplayName());
	if (displayName.isEmpty()) {
		made->setGivenName(UtilsBase::coreStringToAppString(address->getUsername()));
	} else {
		// Split at every single blank: two blanks leave an empty word, kept in the family name.
		QStringList words = displayName.split(QLatin1Char(' '));
		// "Front Desk North" gives the given name "Front" and the family name "Desk North";
		// "Front" alone leaves the family name empty. Splitting a non-empty text yields at least
		// one word, so takeFirst() has something to take.
		made->setGivenName(words.takeFirst());
		made->setFamilyName(words.join(QLatin1Char(' ')));
	}
	const QString uri = UtilsBase::coreStringToAppString(address->asStringUriOnly());
	made->setDefaultFullAddress(uri);
	made->setDefaultAddress(uri);
	return made;
}

// A contact for a result that has only a phone number: the number serves as its given name too, so
// that the row has something to show.
QSharedPointer<FriendCore> numberContact(const std::shared_ptr<kestrova::Core> &core, const QString &number,
                                         int sourceFlags) {
	auto contact = core->createFriend();
	contact->addPhoneNumber(UtilsBase::appStringToCoreString(number));
	auto made = FriendCore::create(contact, false, sourceFlags);
	made->setGivenName(number);
	// The mirror may have read the number from its friend already: listed once.
	const auto entries = made->getPhoneNumbers();
	const bool listed = std::any_of(entries.cbegin(), entries.cend(), [&](const QVariant &entry) {
		return entry.toMap().value(QStringLiteral("address")).toString() == number;
	});
	if (!listed) made->appendPhoneNumber(MagicSearchList::tr("device_id"), number);
	return made;
}

// Core thread: one contact per result, in the results' order.
Contacts toContacts(const MagicSearchModel::Results &results, bool showMe, const QString &warning) {
	Contacts contacts;
	const auto core = CoreModel::currentCore();
	// Without a core the outcome is an empty list, and the caller still replaces the rows with it.
	if (!core) return contacts;
	const auto ldapFriends = ToolModel::getLdapFriendList();
	// With showMe the own address stays null, so isOwn() answers false for every result and
	// nothing is left out.
	const auto own = showMe ? nullptr : ownAddress(core);
	const auto isOwn = [&](const std::shared_ptr<const kestrova::Address> &address) {
		if (!own || !own->weakEqual(address)) return false;
		qWarning().noquote() << warning;
		return true;
	};
	for (const auto &result : results) {
		if (!result) continue;
		const int flags = result->getSourceFlags();
		// The first thing a result offers decides: its friend, then its address, then its number.
		// A result with none of them adds no row, so there may be fewer contacts than results.
		if (const auto contact = result->getFriend()) {
			if (isOwn(contact->getAddress())) continue;
			// The copy of an LDAP contact made by an earlier search is no stored contact.
			const auto copy = ldapFriends ? ldapFriends->findFriendByAddress(contact->getAddress()) : nullptr;
			// Finding the very same object in the LDAP list marks it as such a copy, and it is
			// created as not stored. A different friend at that address, no match or no LDAP list
			// at all leaves it stored.
			contacts.append(FriendCore::create(contact, copy != contact, flags));
		} else if (const auto address = result->getAddress()) {
			if (isOwn(address)) continue;
			contacts.append(addressContact(core, address, flags));
		} else if (const QString number = UtilsBase::coreStringToAppString(result->getPhoneNumber());
		           !number.isEmpty()) {
			contacts.append(numberContact(core, number, flags));
		}
	}
	return contacts;
}
} // namespace

QSharedPointer<MagicSearchList> MagicSearchList::create() {
	// The last reference may be dropped in either thread, while the destructor insists on the main
	// one; hence a deleter of its own instead of a plain delete.
	QSharedPointer<MagicSearchList> list(new MagicSearchList(), &ThreadHandoff::deleteLater);
	// Held by its shared pointer. Set here, not in the constructor: for one that QML creates, the
	// engine puts its own data in place of what setting the ownership made, which then leaks.
	QQmlEngine::setObjectOwnership(list.get(), QQmlEngine::CppOwnership);
	if (QCoreApplication *app = QCoreApplication::instance()) list->moveToThread(app->thread());
	list->setSelf(list);
	return list;
}

MagicSearchList::MagicSearchList(QObject *parent) : ListProxy(parent) {
	Thread::mustBeInMainThread(getClassName());
}

MagicSearchList::~MagicSearchList() {
	Thread::mustBeInMainThread("~MagicSearchList");
	// The connections are cut before the model is given up, so no request or result passes through
	// a list being destroyed. The model pointer then moves into the posted task, which keeps the
	// model alive until its listener is removed.
	if (mModelConnection) mModelConnection->disconnectBoth();
	mModelConnection.reset();
	mCoreConnection.reset();
	// The search object holds its listener, the model, until told to let it go (core thread).
	if (QObject *target = mMagicSearch.get())
		ThreadHandoff::post(target, [model = std::move(mMagicSearch)] { model->onRemoveListener(); });
}

// me must be the shared pointer that owns this very list, as the bridges are built on it. The work
// goes to the core thread to make the search model and returns to the UI thread for attachModel().
// Without a CoreModel nothing is connected and initialized() is not emitted.
void MagicSearchList::setSelf(QSharedPointer<MagicSearchList> me) {
	const auto coreModel = CoreModel::getInstance();
	if (!coreModel) return;
	mCoreConnection = CoreBridge::create(me, coreModel);
	const QWeakPointer<CoreBridge> core = mCoreConnection;
	// A contact created anywhere: its mirror is made in the core thread and crosses over.
	connect(
	    coreModel.get(), &CoreModel::friendCreated, this,
	    [core](const std::shared_ptr<kestrova::Friend> &contact) {
		    // The handler runs in the thread that emits the signal, where the list may be gone
		    // already. Only a bridge that can still be locked lets it go on, and the lock holds
		    // for the whole call.
		    const auto connection = core.toStrongRef();
		    if (!connection) return;
		    // Created as stored, and with no source flags because no search found it.
		    const auto made = FriendCore::create(contact, true, 0);
		    connection->invokeToCore([list = connection->mCore, made] { list->onFriendCreated(made); });
	    },
	    Qt::DirectConnection);
	mCoreConnection->invokeToModel([core, me = QWeakPointer<MagicSearchList>(me)] {
		const auto connection = core.toStrongRef();
		const auto telephony = connection ? connection->mModel->getCore() : nullptr;
		// No core, or a list gone in the meantime: the model is not made, and initialized() does
		// not follow.
		if (!telephony) return;
		auto search = telephony->createMagicSearch();
		search->setLimitedSearch(false);
		const auto model = MagicSearchModel::create(search);
		connection->invokeToCore([me, model] {
			// The list may have been destroyed while the model was being made, so it is looked up
			// again before joining the two.
			if (const auto list = me.toStrongRef()) list->attachModel(list, model);
		});
	});
}

// Runs once the model exists. lSearch gets its handler only here, so a search asked for earlier
// reaches no model, though its parameters stay stored; a caller that needs results waits for
// initialized().
void MagicSearchList::attachModel(const QSharedPointer<MagicSearchList> &me,
                                  const std::shared_ptr<MagicSearchModel> &model) {
	mMagicSearch = model;
	mModelConnection = ModelBridge::create(me, model);
	const QWeakPointer<ModelBridge> bridge = mModelConnection;
	// Both handlers keep their own reference to the shared flag, so the core thread does not read
	// it through the list's member.
	const std::shared_ptr<bool> showMeOfRequest = mShowMeOfRequest;
	connect(
	    this, &MagicSearchList::lSearch, this,
	    [this, bridge, showMeOfRequest](const QString &filter, int sourceFlags,
	                                    KestrovaEnums::MagicSearchAggregation aggregation, int maxResults) {
		    // The rows go at once, so the old matches are not shown while the new search runs.
		    resetData();
		    // Read in the UI thread and carried along by value: a setShowMe() made while the
		    // search runs does not alter the results already asked for.
		    const bool showMe = mShowMe;
		    ModelBridge::toModel(bridge, [=](MagicSearchModel &model) {
			    *showMeOfRequest = showMe;
			    model.search(filter, sourceFlags, aggregation, maxResults);
		    });
	    },
	    Qt::DirectConnection);
	const QString warning = log().arg("do not show my own address in this contact list");
	connect(
	    model.get(), &MagicSearchModel::searchResultsReceived, this,
	    [this, bridge, showMeOfRequest, warning](const MagicSearchModel::Results &results) {
		    const auto connection = bridge.toStrongRef();
		    qInfo().noquote() << log().arg("Search result received : Safe Connection =") << connection.get();
		    qInfo().noquote() << log().arg("this =") << static_cast<const void *>(this);
		    if (!connection) return;
		    // The core's objects are read here, in the core thread; what crosses over is the
		    // finished contacts.
		    const Contacts contacts = toContacts(results, *showMeOfRequest, warning);
		    connection->invokeToCore([list = connection->mCore, contacts] {
			    list->setResults(contacts);
			    // Emitted after the rows are replaced, so a receiver finds the new ones in place.
			    emit list->resultsProcessed();
		    });
	    },
	    Qt::DirectConnection);
	qDebug().noquote() << log().arg("Initialized");
	emit initialized();
}

QString MagicSearchList::getSearch() const {
	return mSearch;
}

// There is no check for an unchanged text: setting the same one again repeats the search, with the
// flags, aggregation and limit as they are now.
void MagicSearchList::setSearch(const QString &search) {
	mSearch = search;
	if (search.isEmpty()) {
		resetData();
		return;
	}
	emit lSearch(search, mSourceFlags, mAggregationFlag, mMaxResults);
}

int MagicSearchList::getSourceFlags() const {
	return mSourceFlags;
}

// Changing a parameter starts no search. The new value goes out with the next request, and this
// holds for the aggregation, the limit and showMe as well.
void MagicSearchList::setSourceFlags(int flags) {
	if (flags == mSourceFlags) return;
	mSourceFlags = flags;
	emit sourceFlagsChanged(flags);
}

KestrovaEnums::MagicSearchAggregation MagicSearchList::getAggregationFlag() const {
	return mAggregationFlag;
}

void MagicSearchList::setAggregationFlag(KestrovaEnums::MagicSearchAggregation flag) {
	if (flag == mAggregationFlag) return;
	mAggregationFlag = flag;
	emit aggregationFlagChanged(flag);
}

int MagicSearchList::getMaxResults() const {
	return mMaxResults;
}

void MagicSearchList::setMaxResults(int maxResults) {
	if (maxResults == mMaxResults) return;
	mMaxResults = maxResults;
	emit maxResultsChanged(maxResults);
}

bool MagicSearchList::getShowMe() const {
	return mShowMe;
}

void MagicSearchList::setShowMe(bool showMe) {
	if (showMe == mShowMe) return;
	mShowMe = showMe;
	emit showMeChanged(showMe);
}

// Cuts every connection from a row to this list, whatever the signal. What the row has with other
// receivers stays, as a contact may be shown elsewhere too.
void MagicSearchList::disconnectRows() {
	for (const auto &row : getSharedList<FriendCore>())
		if (row) disconnect(row.get(), nullptr, this, nullptr);
}

void MagicSearchList::resetData() {
	// A row dropped while still connected would be removed again, or relayed twice once a
	// search brings its contact back.
	disconnectRows();
	ListProxy::resetData();
}

void MagicSearchList::setResults(const QList<QSharedPointer<FriendCore>> &contacts) {
	// Must come before the replacement: afterwards getSharedList() yields the new rows, and the
	// old ones could no longer be reached.
	disconnectRows();
	qDebug().noquote() << log().arg("SetResults: %1").arg(contacts.size());
	resetData<FriendCore>(contacts);
	for (const auto &contact : contacts)
		connectContact(contact.get());
}

// Does not look for duplicates; onFriendCreated() does that before it calls here.
void MagicSearchList::add(QSharedPointer<FriendCore> contact) {
	connectContact(contact.get());
	ListProxy::add(contact);
}

// Connections add up: calling this twice for one contact relays each of its signals twice. A null
// contact is ignored.
void MagicSearchList::connectContact(FriendCore *contact) {
	if (!contact) return;
	connect(contact, &FriendCore::removed, this, qOverload<QObject *>(&MagicSearchList::remove));
	connect(contact, &FriendCore::starredChanged, this, &MagicSearchList::friendStarredChanged);
}

void MagicSearchList::onFriendCreated(const QSharedPointer<FriendCore> &contact) {
	const QString address = contact->getDefaultAddress();
	const auto model = contact->getModel();
	for (const auto &row : getSharedList<FriendCore>()) {
		if (!row) continue;
		// Empty addresses do not count as equal, otherwise a second contact without an address
		// would pass for the first.
		if (!row->getDefaultAddress().isEmpty() && row->getDefaultAddress() == address) return;
		const auto rowModel = row->getModel();
		// Two mirrors of one core friend are the same contact even when their default addresses
		// differ.
		if (model && rowModel && model->getFriend() == rowModel->getFriend()) return;
	}
	add(contact);
	// The handle lives for the delivery only, so its receivers take it within the emission (a
	// deferred deletion may run before a queued call: a wait of the tests deletes those first).
	// One nobody took would otherwise keep the mirror, and itself through its connections.
	const std::unique_ptr<FriendGui> handle(new FriendGui(contact));
	// The contact was appended, so it sits in the last row: with four rows before, the index is 4.
	// It is a row of this list, which a sorting proxy still has to map.
	emit friendCreated(getCount() - 1, handle.get());
}

// Compares whole strings, case included, so the same address written in another form is not found.
int MagicSearchList::findFriendIndexByAddress(const QString &address) const {
	const auto rows = getSharedList<FriendCore>();
	for (int row = 0; row < rows.size(); ++row) {
		if (!rows.at(row)) continue;
		for (const QVariant &entry : rows.at(row)->getAllAddresses())
			if (entry.toMap().value(QStringLiteral("address")).toString() == address) return row;
	}
	return -1;
}

QSharedPointer<FriendCore> MagicSearchList::findFriendByAddress(const QString &address) const {
	const int row = findFriendIndexByAddress(address);
	return row < 0 ? nullptr : getAt<FriendCore>(row);
}

std::shared_ptr<MagicSearchModel> MagicSearchList::getModel() const {
	// Null until attachModel() has run.
	return mMagicSearch;
}

QHash<int, QByteArray> MagicSearchList::roleNames() const {
	// These names are what delegates bind to; the numbers must match those data() answers.
	return {{0, "$modelData"}, {1, "isStored"}};
}

QVariant MagicSearchList::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount()) return {};
	const auto contact = getAt<FriendCore>(index.row());
	if (!contact) return {};
	// Every read makes a fresh handle, so two reads of a row give different pointers to the same
	// contact.
	if (role == 0) return QVariant::fromValue(new FriendGui(contact));
	// True for directory contacts as well, so false marks the temporary ones made from an address
	// or a number.
	if (role == 1) return contact->getIsStored() || contact->isLdap() || contact->isCardDAV();
	return {};
}
