// The contact search proxy: which rows each filter bit keeps, the order of the rows, section
// proxies on a main proxy's list, hiding what another proxy shows, the address look-ups and the
// searches it asks for. Most cases put contacts straight into a list that has no search model,
// so only the proxy decides what is shown.
#include "../model/DriverFixture.h"

#include "app/App.h"
#include "core/contact/FriendCore.h"
#include "core/contact/FriendGui.h"
#include "core/search/MagicSearchProxy.h"
#include "model/friend/FriendModel.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/friend.h>

using namespace orvelle::test;

namespace {
using Filter = MagicSearchProxy::FilteringTypes;
constexpr int LdapSource = int(KestrovaEnums::MagicSearchSource::LdapServers);
constexpr int CardDavSource = int(KestrovaEnums::MagicSearchSource::RemoteCardDAV);

// What a row is made of: full name, stored, starred, source flags.
struct Person {
	const char *name;
	bool stored = true;
	bool starred = false;
	int flags = 0;
};

QStringList names(const QAbstractItemModel &proxy) {
	QStringList out;
	for (int row = 0; row < proxy.rowCount(); ++row) {
		auto *handle = proxy.data(proxy.index(row, 0)).value<FriendGui *>();
		out << (handle ? handle->getCoreRaw()->getFullName() : QString("?"));
		delete handle;
	}
	return out;
}
} // namespace

class MagicSearchProxyTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::shared_ptr<kestrova::Core> mCore;

	// Contacts made as a search makes them; each named after its person, at sip:<name>@example.org
	// in lower case without blanks.
	QList<QSharedPointer<FriendCore>> contacts(const QList<Person> &people) {
		return inCore<QList<QSharedPointer<FriendCore>>>([&] {
			QList<QSharedPointer<FriendCore>> made;
			for (const Person &person : people) {
				auto contact = mCore->createFriend();
				contact->setName(person.name);
				const QString user = QString(person.name).toLower().remove(' ');
				contact->setAddress(kestrova::Address::parse("sip:" + user.toStdString() + "@example.org"));
				contact->setStarred(person.starred);
				made << FriendCore::create(contact, person.stored, person.flags);
			}
			return made;
		});
	}
	// A list without search model under the proxy, holding those contacts, searched for text.
	QSharedPointer<MagicSearchList> fill(MagicSearchProxy &proxy, const QList<Person> &people,
	                                     const QString &text = "*") {
		auto list = makeUiSide<MagicSearchList>();
		proxy.setList(list);
		list->setSearch(text);
		list->setResults(contacts(people));
		syncCoreThread(); // the contacts' posted presence
		return list;
	}
	static void waitFor(QSignalSpy &spy, int count) {
		QTRY_COMPARE_WITH_TIMEOUT(spy.count(), count, waitLimit(5000));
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

	void filterBits_data() {
		QTest::addColumn<int>("filter");
		QTest::addColumn<QStringList>("shown");
		const auto bits = [](std::initializer_list<Filter> filters) {
			int value = 0;
			for (Filter filter : filters)
				value |= int(filter);
			return value;
		};
		QTest::newRow("none") << 0 << QStringList{};
		QTest::newRow("favourites alone: every starred contact")
		    << bits({Filter::Favorites}) << QStringList{"Fav ldap", "Fav stored"};
		QTest::newRow("favourites and LDAP: starred LDAP contacts")
		    << bits({Filter::Favorites, Filter::Ldap}) << QStringList{"Fav ldap"};
		QTest::newRow("app: stored contacts but LDAP ones")
		    << bits({Filter::App}) << QStringList{"Carddav", "Fav stored", "Plain"};
		QTest::newRow("LDAP, stored or not") << bits({Filter::Ldap}) << QStringList{"Fav ldap", "Ldap", "Stored ldap"};
		QTest::newRow("CardDAV") << bits({Filter::CardDAV}) << QStringList{"Carddav"};
		QTest::newRow("other: neither stored nor LDAP") << bits({Filter::Other}) << QStringList{"Suggestion"};
	}
	void filterBits() {
		QFETCH(int, filter);
		QFETCH(QStringList, shown);
		MagicSearchProxy proxy;
		proxy.setFilterType(filter);
		fill(proxy, {{"Plain"},
		             {"Fav stored", true, true},
		             {"Ldap", false, false, LdapSource},
		             {"Fav ldap", false, true, LdapSource},
		             {"Stored ldap", true, false, LdapSource},
		             {"Carddav", true, false, CardDavSource},
		             {"Suggestion", false}});
		QCOMPARE(names(proxy), shown);
	}

	void order_data() {
		QTest::addColumn<QString>("search");
		QTest::addColumn<QStringList>("order");
		QTest::newRow("real contacts first, then by name")
		    << "*" << QStringList{"Ann", "bob", "Zed", "Amy", "Ann", "ann"};
		QTest::newRow("the name searched in lower case first")
		    << "zed" << QStringList{"Zed", "Ann", "bob", "Amy", "Ann", "ann"};
		QTest::newRow("a capitalised search does not count")
		    << "Zed" << QStringList{"Ann", "bob", "Zed", "Amy", "Ann", "ann"};
		// Regression: the rule said "first" both ways for two such names, and equal contacts
		// swapped at random.
		QTest::newRow("two names as searched keep their order")
		    << "ann" << QStringList{"Ann", "bob", "Zed", "Ann", "ann", "Amy"};
	}
	void order() {
		QFETCH(QString, search);
		QFETCH(QStringList, order);
		MagicSearchProxy proxy;
		proxy.setFilterType(int(Filter::App) | int(Filter::Other));
		fill(proxy, {{"Ann", false}, {"Zed"}, {"ann", false}, {"bob"}, {"Amy", false}, {"Ann"}}, search);
		QCOMPARE(names(proxy), order);
		// The suggestions named as searched keep the list's order: its first row ("Ann", the
		// first holder of the address) before "ann".
		if (search == "ann") QCOMPARE(proxy.findFriendIndexByAddress("sip:ann@example.org"), 3);
	}

	void loadUntil_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<int>("row");
		QTest::addColumn<int>("maximum");
		QTest::newRow("beyond the shown rows") << "sip:c25@example.org" << 25 << 55;
		QTest::newRow("among the shown rows") << "sip:c05@example.org" << 5 << 20;
		QTest::newRow("unknown address") << "sip:nobody@example.org" << -1 << 20;
	}
	void loadUntil() {
		QFETCH(QString, address);
		QFETCH(int, row);
		QFETCH(int, maximum);
		MagicSearchProxy proxy;
		proxy.setFilterType(int(Filter::App));
		QList<Person> people;
		QList<QByteArray> texts;
		for (int i = 0; i < 30; ++i)
			texts << QString("C%1").arg(i, 2, 10, QChar('0')).toUtf8();
		for (const QByteArray &text : texts)
			people << Person{text.constData()};
		fill(proxy, people);
		proxy.setMaxDisplayItems(20);
		proxy.setDisplayItemsStep(30);
		QCOMPARE(proxy.getCount(), 20);
		QCOMPARE(proxy.loadUntil(address), row);
		QCOMPARE(proxy.getMaxDisplayItems(), maximum);
	}

	void lookUps() {
		MagicSearchProxy proxy;
		proxy.setFilterType(int(Filter::App));
		fill(proxy, {{"Zed"}, {"Suggestion", false}, {"Amy"}});
		QCOMPARE(proxy.findFriendIndexByAddress("sip:amy@example.org"), 0);         // sorted
		QCOMPARE(proxy.findFriendIndexByAddress("sip:suggestion@example.org"), -1); // filtered out
		FriendGui *first = proxy.findFriendByAddress("sip:zed@example.org");
		FriendGui *second = proxy.findFriendByAddress("sip:zed@example.org");
		QVERIFY(first && second && first != second);
		QCOMPARE(first->getCore(), second->getCore());
		QVERIFY(!proxy.findFriendByAddress("sip:nobody@example.org"));
		delete first;
		delete second;
	}

	void sectionProxiesShareTheMainList() {
		MagicSearchProxy main;
		MagicSearchProxy section;
		QSignalSpy parentChanged(&section, &MagicSearchProxy::parentProxyChanged);
		section.setFilterType(int(Filter::Favorites)); // before the parent is bound
		section.setParentProxy(nullptr);
		QCOMPARE(parentChanged.count(), 0);
		fill(main, {{"Ann", true, true}, {"Bob"}});
		section.setParentProxy(&main);
		QCOMPARE(parentChanged.count(), 1);
		QCOMPARE(section.getParentProxy(), &main);
		QCOMPARE(section.getFilterType(), int(Filter::Favorites));
		QCOMPARE(section.getList(), main.getList());
		section.setParentProxy(&main); // the same list again: nothing new, announced all the same
		QCOMPARE(parentChanged.count(), 2);
		QCOMPARE(names(section), QStringList{"Ann"});
		QCOMPARE(main.getCount(), 0); // filter bits 0: the main proxy only drives the search

		// A contact starred in the core joins the favourites.
		const auto bob = main.getList()->findFriendByAddress("sip:bob@example.org");
		runInCoreThread([bob] { bob->getModel()->setStarred(true); });
		QTRY_COMPARE_WITH_TIMEOUT(names(section), (QStringList{"Ann", "Bob"}), waitLimit(5000));
	}

	void hideListProxy() {
		MagicSearchProxy main;
		MagicSearchProxy favourites;
		MagicSearchProxy contacts;
		fill(main, {{"Ann", true, true}, {"Bob"}});
		favourites.setParentProxy(&main);
		contacts.setParentProxy(&main);
		favourites.setFilterType(int(Filter::Favorites));
		contacts.setFilterType(int(Filter::App));
		QSignalSpy changed(&contacts, &MagicSearchProxy::hideListProxyChanged);
		contacts.setHideListProxy(&favourites);
		contacts.setHideListProxy(&favourites);
		QCOMPARE(changed.count(), 1);
		QCOMPARE(names(contacts), QStringList{"Bob"});
		// What the hidden proxy shows changes: the other one filters again.
		QCOMPARE(names(favourites), QStringList{"Ann"}); // as a view shows them
		favourites.setFilterType(int(Filter::None));
		QTRY_COMPARE_WITH_TIMEOUT(names(contacts), (QStringList{"Ann", "Bob"}), waitLimit(5000));
		favourites.setFilterType(int(Filter::Favorites));
		QTRY_COMPARE_WITH_TIMEOUT(names(contacts), QStringList{"Bob"}, waitLimit(5000));
		// A new list under the proxy keeps the hidden proxy.
		fill(main, {{"Cy", true, true}, {"Dan"}});
		favourites.setParentProxy(&main);
		contacts.setParentProxy(&main);
		QCOMPARE(contacts.getHideListProxy(), &favourites);
		QCOMPARE(names(contacts), QStringList{"Dan"});
	}

	void localFriendCreated() {
		MagicSearchProxy proxy;
		proxy.setFilterType(int(Filter::App) | int(Filter::Ldap));
		const auto list = fill(proxy, {{"Bob"}, {"Dan"}});
		QSignalSpy created(&proxy, &MagicSearchProxy::localFriendCreated);
		const auto made = contacts({{"Lee", true, false, LdapSource}, {"Ann"}});
		for (const auto &contact : made) {
			list->add(contact);
			// As the list announces: the handle lives for the announcement only.
			const std::unique_ptr<FriendGui> handle(new FriendGui(contact));
			emit list->friendCreated(list->getCount() - 1, handle.get());
		}
		QCOMPARE(created.count(), 1);             // none for the LDAP contact
		QCOMPARE(created.at(0).at(0).toInt(), 0); // "Ann" sorts first
		QCOMPARE(names(proxy), (QStringList{"Ann", "Bob", "Dan", "Lee"}));
	}

	void searchesItAsksFor() {
		MagicSearchProxy main;
		QSignalSpy initialized(&main, &MagicSearchProxy::initialized);
		QTRY_COMPARE_WITH_TIMEOUT(initialized.count(), 1, waitLimit(5000));
		const auto list = main.getList();
		QSignalSpy requests(list.get(), &MagicSearchList::lSearch);
		main.setSourceFlags(1);
		main.setMaxResults(10);
		main.setSearchText("ann");
		main.setSearchText("ann"); // unchanged: nothing
		QCOMPARE(requests.count(), 1);
		QCOMPARE(requests.at(0).at(0).toString(), QString("ann"));
		QCOMPARE(requests.at(0).at(1).toInt(), 1);
		QCOMPARE(requests.at(0).at(3).toInt(), 10);
		emit main.forceUpdate();
		QCOMPARE(requests.count(), 2);
		QCOMPARE(requests.at(1).at(0).toString(), QString("ann"));
		// A new day searches again, with the same text.
		emit App::getInstance()->currentDateChanged();
		QCOMPARE(requests.count(), 3);
		QCOMPARE(requests.at(2).at(0).toString(), QString("ann"));
		// A section without a text of its own asks its parent's list with an empty one.
		MagicSearchProxy section;
		section.setParentProxy(&main);
		emit section.forceUpdate();
		QCOMPARE(requests.count(), 4);
		QCOMPARE(requests.at(3).at(0).toString(), QString());
		// Regression: at a new day a section searched its parent's list for every contact after
		// the parent's typed search; only the main proxy searches again now.
		emit App::getInstance()->currentDateChanged();
		QCOMPARE(requests.count(), 5);
		QCOMPARE(requests.at(4).at(0).toString(), QString("ann"));
	}

	// The all-contacts view: a main proxy over "*" and every source, with favourites, contacts
	// and suggestions on it.
	void allContactsArrangement() {
		runInCoreThread([this] {
			auto list = mCore->createFriendList();
			list->setDisplayName("app_friends");
			for (const char *name : {"Ann", "Bob"}) {
				auto contact = mCore->createFriend();
				contact->setName(name);
				contact->setAddress(kestrova::Address::parse("sip:" + std::string(name) + "@example.org"));
				contact->setStarred(name == std::string("Ann"));
				list->addFriend(contact);
			}
			mCore->addFriendList(list);
			const auto peer = kestrova::sim::peer("sip:carl@remote.org");
			peer->hangUp(peer->call(mCore, "sip:me@example.org"));
		});
		mFixture->pump();
		MagicSearchProxy main;
		main.setSourceFlags(int(KestrovaEnums::MagicSearchSource::All));
		main.setAggregationFlag(KestrovaEnums::MagicSearchAggregation::Friend);
		QSignalSpy initialized(&main, &MagicSearchProxy::initialized);
		QTRY_COMPARE_WITH_TIMEOUT(initialized.count(), 1, waitLimit(5000));
		MagicSearchProxy favourites;
		MagicSearchProxy contacts;
		MagicSearchProxy suggestions;
		for (auto [section, filter] :
		     {std::pair{&favourites, int(Filter::Favorites)}, std::pair{&contacts, int(Filter::App)},
		      std::pair{&suggestions, int(Filter::Other)}}) {
			section->setParentProxy(&main);
			section->setFilterType(filter);
		}
		QSignalSpy processed(&main, &MagicSearchProxy::resultsProcessed);
		main.setSearchText("*");
		QTRY_COMPARE_WITH_TIMEOUT(processed.count(), 1, waitLimit(5000));
		QCOMPARE(names(favourites), QStringList{"Ann"});
		QCOMPARE(names(contacts), (QStringList{"Ann", "Bob"}));
		QCOMPARE(suggestions.getCount(), 1);
		auto *carl = suggestions.getAt(0).value<FriendGui *>();
		QCOMPARE(carl->getCoreRaw()->getDefaultAddress(), QString("sip:carl@remote.org"));
		delete carl;
	}
};

ORVELLE_TEST(MagicSearchProxyTest)
#include "MagicSearchProxyTest.moc"
