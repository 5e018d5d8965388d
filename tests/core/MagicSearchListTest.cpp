// The contact search list against a started driver: its parameters and requests, the results
// turned into contacts (stored, directory or temporary ones), the user's own address, contacts
// created elsewhere and the rows that leave.
#include "../model/DriverFixture.h"

#include "core/contact/FriendCore.h"
#include "core/contact/FriendGui.h"
#include "core/search/MagicSearchList.h"
#include "model/search/MagicSearchModel.h"
#include "model/tool/ToolModel.h"

#include <QPointer>
#include <QSignalSpy>
#include <kestrova/address.h>
#include <kestrova/friend.h>
#include <kestrova/magic_search.h>

#include "WaitLimit.h"
#include <algorithm>

using namespace orvelle::test;

namespace {
using Contact = std::shared_ptr<kestrova::Friend>;
using Results = MagicSearchModel::Results;

// "given|family|default address|numbers|stored" per row.
QStringList rows(const MagicSearchList &list) {
	QStringList out;
	for (const auto &contact : list.getSharedList<FriendCore>()) {
		QStringList numbers;
		for (const QVariant &entry : contact->getPhoneNumbers())
			numbers << entry.toMap().value("label").toString() + "=" + entry.toMap().value("address").toString();
		out << QStringList{contact->getGivenName(), contact->getFamilyName(), contact->getDefaultAddress(),
		                   numbers.join(','), contact->getIsStored() ? "stored" : "temporary"}
		           .join('|');
	}
	return out;
}
QStringList searches() {
	QStringList names;
	for (const auto &operation : kestrova::sim::operations())
		if (operation.name.rfind("MagicSearch::", 0) == 0) names << QString::fromStdString(operation.name);
	return names;
}
std::shared_ptr<kestrova::SearchResult> result(const Contact &contact, const char *address, int flags,
                                               const char *number = "") {
	return std::make_shared<kestrova::SearchResult>(contact, address ? kestrova::Address::parse(address) : nullptr,
	                                                flags, number);
}
} // namespace

class MagicSearchListTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::shared_ptr<kestrova::Core> mCore;

	QSharedPointer<MagicSearchList> makeList() {
		auto list = MagicSearchList::create();
		QSignalSpy initialized(list.get(), &MagicSearchList::initialized);
		[&] { QTRY_COMPARE_WITH_TIMEOUT(initialized.count(), 1, waitLimit(5000)); }();
		return list;
	}
	// A contact of the core's list of that name, made in the core thread.
	Contact stored(const char *name, const char *address, const std::string &listName = "app_friends") {
		return inCore<Contact>([&] {
			auto contact = mCore->createFriend();
			contact->setName(name);
			contact->setAddress(kestrova::Address::parse(address));
			auto list = mCore->getFriendListByName(listName);
			if (!list) {
				list = mCore->createFriendList();
				list->setDisplayName(listName);
				mCore->addFriendList(list);
			}
			list->addFriend(contact);
			return contact;
		});
	}
	void search(MagicSearchList &list, const QString &text) {
		QSignalSpy processed(&list, &MagicSearchList::resultsProcessed);
		list.setSearch(text);
		QTRY_COMPARE_WITH_TIMEOUT(processed.count(), 1, waitLimit(5000));
	}
	// Hands results to the list as its model announces them.
	void deliver(MagicSearchList &list, const Results &results) {
		QSignalSpy processed(&list, &MagicSearchList::resultsProcessed);
		const auto model = list.getModel();
		runInCoreThread([&] { emit model->searchResultsReceived(results); });
		QTRY_COMPARE_WITH_TIMEOUT(processed.count(), 1, waitLimit(5000));
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		mCore = mFixture->core();
	}
	void cleanup() {
		mCore.reset();
		syncCoreThread();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		mFixture.reset();
	}

	void newListAndItsParameters() {
		const auto list = makeList();
		QCOMPARE(list->getCount(), 0);
		QCOMPARE(list->getSearch(), QString("*"));
		QCOMPARE(list->getSourceFlags(), 5);
		QCOMPARE(list->getAggregationFlag(), KestrovaEnums::MagicSearchAggregation::Friend);
		QCOMPARE(list->getMaxResults(), -1);
		QCOMPARE(list->getShowMe(), false);
		QCOMPARE(list->roleNames(), (QHash<int, QByteArray>{{0, "$modelData"}, {1, "isStored"}}));

		// Parameters are announced when they change and never search by themselves.
		QSignalSpy requests(list.get(), &MagicSearchList::lSearch);
		QSignalSpy flags(list.get(), &MagicSearchList::sourceFlagsChanged);
		QSignalSpy showMe(list.get(), &MagicSearchList::showMeChanged);
		list->setSourceFlags(5);
		list->setSourceFlags(1);
		list->setShowMe(false);
		list->setShowMe(true);
		QCOMPARE(flags.count(), 1);
		QCOMPARE(flags.at(0).at(0).toInt(), 1);
		QCOMPARE(showMe.count(), 1);
		QCOMPARE(requests.count(), 0);
	}

	void searchRequests() {
		stored("Ann", "sip:ann@example.org");
		const auto list = makeList();
		QSignalSpy requests(list.get(), &MagicSearchList::lSearch);
		kestrova::sim::clearOperations();
		// The same text twice: two searches.
		search(*list, "Ann");
		search(*list, "Ann");
		QCOMPARE(requests.count(), 2);
		QCOMPARE(searches().size(), 2);
		QCOMPARE(list->getCount(), 1);
		QCOMPARE(list->getSearch(), QString("Ann")); // kept as typed

		// The empty text empties the rows and asks nothing.
		QSignalSpy processed(list.get(), &MagicSearchList::resultsProcessed);
		QSignalSpy reset(list.get(), &QAbstractItemModel::modelReset);
		list->setSearch("");
		QCOMPARE(list->getCount(), 0);
		QCOMPARE(reset.count(), 1);
		QCOMPARE(requests.count(), 2);
		syncCoreThread();
		QCOMPARE(processed.count(), 0);
		QCOMPARE(searches().size(), 2);
	}

	void resultsBecomeContacts_data() {
		QTest::addColumn<QString>("address"); // empty: no address
		QTest::addColumn<QString>("number");
		QTest::addColumn<QStringList>("expected");
		QTest::newRow("three words") << "\"Ann Marie Smith\" <sip:ams@example.org>"
		                             << "" << QStringList{"Ann|Marie Smith|sip:ams@example.org||temporary"};
		// Split at every blank; the mirror keeps names simplified, so the empty word goes.
		QTest::newRow("two blanks") << "\"Ann  Smith\" <sip:as@example.org>"
		                            << "" << QStringList{"Ann|Smith|sip:as@example.org||temporary"};
		QTest::newRow("one word") << "\"Ann\" <sip:a@example.org>"
		                          << "" << QStringList{"Ann||sip:a@example.org||temporary"};
		QTest::newRow("no display name: the user name") << "sip:carl@example.org"
		                                                << "" << QStringList{"carl||sip:carl@example.org||temporary"};
		QTest::newRow("a number alone") << ""
		                                << "+3312" << QStringList{"+3312|||Phone=+3312|temporary"};
		QTest::newRow("nothing: no row") << ""
		                                 << "" << QStringList{};
	}
	void resultsBecomeContacts() {
		QFETCH(QString, address);
		QFETCH(QString, number);
		QFETCH(QStringList, expected);
		const auto list = makeList();
		deliver(*list, {result(nullptr, address.isEmpty() ? nullptr : address.toUtf8().constData(), 2,
		                       number.toUtf8().constData())});
		QCOMPARE(rows(*list), expected);
	}

	void ownAddressIsHiddenUnlessShowMe_data() {
		QTest::addColumn<bool>("showMe");
		QTest::addColumn<bool>("defaultAccount");
		QTest::addColumn<int>("rows");
		QTest::newRow("hidden") << false << true << 1;
		QTest::newRow("show me") << true << true << 3;
		QTest::newRow("no default account") << false << false << 3;
	}
	void ownAddressIsHiddenUnlessShowMe() {
		QFETCH(bool, showMe);
		QFETCH(bool, defaultAccount);
		QFETCH(int, rows);
		if (defaultAccount) addAccount(*mFixture, "sip:me@example.org", true);
		const auto me = stored("Me", "sip:me@example.org");
		const auto list = makeList();
		list->setShowMe(showMe);
		search(*list, "nobody"); // the results follow the flag as their request had it
		// Both kinds of results at the own address: with a friend and alone.
		deliver(*list, {result(me, "sip:me@example.org", 1), result(nullptr, "\"Me\" <sip:me@example.org;x=1>", 2),
		                result(stored("Bob", "sip:bob@example.org"), "sip:bob@example.org", 1)});
		QCOMPARE(list->getCount(), rows);
	}

	void storedAndTheIsStoredRole() {
		const auto local = stored("Ann", "sip:ann@example.org");
		const auto copy = stored("Lee", "sip:lee@directory.example.org", "ldap_friends");
		const auto fresh = inCore<Contact>([this] {
			auto contact = mCore->createFriend();
			contact->setName("Dave");
			contact->setAddress(kestrova::Address::parse("sip:dave@directory.example.org"));
			return contact;
		});
		const auto list = makeList();
		deliver(*list, {result(local, nullptr, 1), result(copy, nullptr, 4), result(fresh, nullptr, 4),
		                result(nullptr, "sip:carl@example.org", 2), result(nullptr, "sip:lou@example.org", 4)});
		QStringList stored;
		QStringList role;
		for (int row = 0; row < list->getCount(); ++row) {
			stored << (list->getAt<FriendCore>(row)->getIsStored() ? "stored" : "-");
			role << (list->data(list->index(row), 1).toBool() ? "real" : "-");
		}
		// The copy kept in ldap_friends is no stored contact, an LDAP friend seen for the first
		// time is; LDAP contacts count as real all the same, a call-history address does not.
		QCOMPARE(stored, (QStringList{"stored", "-", "stored", "-", "-"}));
		QCOMPARE(role, (QStringList{"real", "real", "real", "-", "real"}));
		QVERIFY(!list->data(list->index(5), 1).isValid());
		auto *handle = list->data(list->index(0), 0).value<FriendGui *>();
		QVERIFY(handle);
		QCOMPARE(handle->getCore(), list->getAt<FriendCore>(0));
		delete handle;
	}

	// The contacts of a search, stored, directory or temporary ones, and a handle QML took of
	// one, go with the list and the handle.
	void searchedContactsGoWithTheirList() {
		QList<QWeakPointer<FriendCore>> mirrors;
		{
			const auto list = makeList();
			deliver(*list,
			        {result(stored("Ann", "sip:ann@example.org"), nullptr, 1),
			         result(nullptr, "\"Carl\" <sip:carl@example.org>", 2), result(nullptr, nullptr, 2, "+3312")});
			QCOMPARE(list->getCount(), 3);
			for (const auto &contact : list->getSharedList<FriendCore>())
				mirrors << contact;
			delete list->data(list->index(0), 0).value<FriendGui *>();
		}
		for (int round = 0; round < 3; ++round) {
			QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
			syncCoreThread();
		}
		for (const auto &mirror : std::as_const(mirrors))
			QVERIFY(mirror.isNull());
	}

	void addressLookups() {
		const auto list = makeList();
		deliver(*list, {result(stored("Ann", "sip:ann@example.org"), nullptr, 1),
		                result(stored("Bob", "sip:bob@example.org"), nullptr, 1)});
		QCOMPARE(list->findFriendIndexByAddress("sip:bob@example.org"), 1);
		QCOMPARE(list->findFriendByAddress("sip:bob@example.org"), list->getAt<FriendCore>(1));
		QCOMPARE(list->findFriendIndexByAddress("sip:BOB@example.org"), -1);
		QVERIFY(!list->findFriendByAddress("sip:nobody@example.org"));
	}

	void contactsCreatedElsewhere() {
		const auto ann = stored("Ann", "sip:ann@example.org");
		const auto list = makeList();
		deliver(*list, {result(ann, nullptr, 1)});
		// What each announcement handed over, read within it; and the handles, watched after it.
		QList<std::pair<int, QSharedPointer<FriendCore>>> created;
		QList<QPointer<FriendGui>> handles;
		QObject receiver;
		connect(list.get(), &MagicSearchList::friendCreated, &receiver, [&](int index, FriendGui *handle) {
			created.append({index, handle->getCore()});
			handles.append(handle);
		});
		const auto announce = [](const Contact &contact) {
			runInCoreThread([contact] { emit CoreModel::getInstance()->friendCreated(contact); });
			syncCoreThread();
		};
		const auto bob = stored("Bob", "sip:bob@example.org");
		announce(bob);
		QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, waitLimit(5000));
		QCOMPARE(created.at(0).first, 1);
		QCOMPARE(created.at(0).second, list->getAt<FriendCore>(1));
		// Already shown: the same friend, or another one at a shown default address.
		announce(bob);
		announce(stored("Ann again", "sip:ann@example.org", "work"));
		const auto carl = stored("Carl", "sip:carl@example.org");
		announce(carl);
		QTRY_COMPARE_WITH_TIMEOUT(created.size(), 2, waitLimit(5000));
		// A handle lives for its announcement only, and with it its hold on the mirror; no
		// deferred deletion (which a wait may run before queued calls) is involved.
		QVERIFY(std::all_of(handles.begin(), handles.end(), [](const auto &handle) { return handle.isNull(); }));
		QCOMPARE(list->getCount(), 3);
		QCOMPARE(list->getAt<FriendCore>(2)->getFullName(), QString("Carl"));

		// A contact that is removed leaves, whether found or created elsewhere.
		for (const char *gone : {"sip:bob@example.org", "sip:ann@example.org"}) {
			const auto contact = list->findFriendByAddress(gone);
			emit contact->removed(contact.get());
			QCOMPARE(list->findFriendIndexByAddress(gone), -1);
		}
		QCOMPARE(list->getCount(), 1);
	}

	// Rows replaced by new results, or dropped by an emptied search, no longer reach the list: a
	// dropped row stayed connected, so its contact was relayed twice once found again.
	void replacedRowsNoLongerRelayTheirFavouriteFlag_data() {
		QTest::addColumn<QString>("drop");
		QTest::newRow("new results") << "results";
		QTest::newRow("emptied search") << "";
	}
	void replacedRowsNoLongerRelayTheirFavouriteFlag() {
		QFETCH(QString, drop);
		const auto list = makeList();
		const auto ann = stored("Ann", "sip:ann@example.org");
		deliver(*list, {result(ann, nullptr, 1)});
		const auto former = list->getAt<FriendCore>(0);
		QSignalSpy starred(list.get(), &MagicSearchList::friendStarredChanged);
		emit former->starredChanged();
		QCOMPARE(starred.count(), 1);
		if (drop == "results")
			deliver(*list, {result(stored("Bob", "sip:bob@example.org"), nullptr, 1)});
		else
			list->setSearch(drop);
		emit former->starredChanged();
		emit former->removed(former.get());
		QCOMPARE(starred.count(), 1);
		QCOMPARE(list->getCount(), drop == "results" ? 1 : 0);
		// The same contact shown again relays once.
		list->setResults({former});
		emit former->starredChanged();
		QCOMPARE(starred.count(), 2);
	}
};

ORVELLE_TEST(MagicSearchListTest)
#include "MagicSearchListTest.moc"
