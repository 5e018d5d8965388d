// The contact mirror against a started driver: what it reads of a contact, the editing rules,
// save, undo and removal through the core thread, and the relay that keeps every mirror of a
// contact in step with its model.
#include "../model/DriverFixture.h"
#include "../model/ToastWindow.h"
#include "WaitLimit.h"

#include "app/utils/Utils.h"
#include "core/contact/FriendCore.h"
#include "core/contact/FriendGui.h"
#include "model/directory/LdapModel.h"
#include "model/friend/FriendModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Paths.h"

#include <QSignalSpy>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/friend.h>
#include <kestrova/presence.h>
#include <kestrova/vcard.h>

using namespace orvelle::test;

namespace {
using Contact = std::shared_ptr<kestrova::Friend>;
using Entries = QList<QVariant>;

QVariant entry(const QString &label, const QString &address) {
	return QVariantMap{{"label", label}, {"address", address}};
}
// "label=address" per entry, for readable comparisons.
QStringList texts(const Entries &entries) {
	QStringList out;
	for (const QVariant &e : entries)
		out << e.toMap().value("label").toString() + "=" + e.toMap().value("address").toString();
	return out;
}
std::shared_ptr<kestrova::FriendDevice> device(const char *name, const char *address, kestrova::SecurityLevel level) {
	return std::make_shared<kestrova::FriendDevice>(name, kestrova::Address::parse(address), level);
}
// The recorder hears allAddressesChanged first: the mirror's own relay of addressChanged and
// phoneNumberChanged is connected before it and runs inside the emission.

// Lets posted crossings run both ways until nothing is left.
void settle() {
	for (int i = 0; i < 4; ++i)
		syncCoreThread();
}
class SyncRecorder : public kestrova::FriendListListener {
public:
	void onSyncStatusChanged(const std::shared_ptr<kestrova::FriendList> &, int status, const std::string &) override {
		statuses << status;
	}
	QList<int> statuses;
};
} // namespace

class FriendCoreTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::shared_ptr<kestrova::Core> mCore;

	// A contact of a list of the core ("app_friends" unless named), set up in the core thread.
	Contact stored(const std::function<void(kestrova::Friend &)> &setup, const std::string &listName = "app_friends") {
		return inCore<Contact>([&] {
			auto contact = mCore->createFriend();
			setup(*contact);
			auto list = mCore->getFriendListByName(listName);
			if (!list) {
				list = mCore->createFriendList();
				list->setDisplayName(listName);
				mCore->addFriendList(list);
			}
			list->addFriend(contact);
			contact->done();
			return contact;
		});
	}
	Contact alice() {
		return stored([](kestrova::Friend &c) {
			c.createVcard("Alice Liddell");
			c.getVcard()->setGivenName("Alice");
			c.getVcard()->setFamilyName("Liddell");
			c.setAddress(kestrova::Address::parse("sip:alice@example.org"));
			c.addPhoneNumberWithLabel(std::make_shared<kestrova::FriendPhoneNumber>("+33111", "Mobile"));
			c.addPhoneNumberWithLabel(std::make_shared<kestrova::FriendPhoneNumber>("+33222", "Work"));
		});
	}
	QSharedPointer<FriendCore> mirror(const Contact &contact, int flags = 0) {
		auto made = inCore<QSharedPointer<FriendCore>>([&] { return FriendCore::create(contact, true, flags); });
		settle(); // the posted presence
		return made;
	}
	// Saves and waits for the outcome.
	void save(FriendCore &core) {
		QSignalSpy saved(&core, &FriendCore::saved);
		core.save();
		QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, waitLimit(5000));
		settle();
	}
	template <class R> R onContact(const Contact &contact, const std::function<R(kestrova::Friend &)> &fn) {
		return inCore<R>([&] { return fn(*contact); });
	}
	QStringList storedNumbers(const Contact &contact) {
		return onContact<QStringList>(contact, [](kestrova::Friend &c) {
			QStringList out;
			for (const auto &n : c.getPhoneNumbersWithLabel())
				out << QString::fromStdString(n->getLabel() + "=" + n->getPhoneNumber());
			return out;
		});
	}
	QStringList storedAddresses(const Contact &contact) {
		return onContact<QStringList>(contact, [](kestrova::Friend &c) {
			QStringList out;
			for (const auto &a : c.getAddresses())
				out << QString::fromStdString(a->asStringUriOnly());
			return out;
		});
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		mCore = mFixture->core();
		inSettings([](SettingsModel &) { SettingsModel::setCardDAVListForNewFriends(""); });
	}
	void cleanup() {
		mCore.reset();
		settle();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		mFixture.reset();
	}

	// Construction ---------------------------------------------------------------------------

	void constructionReadsTheContact() {
		const auto contact = stored([](kestrova::Friend &c) {
			c.createVcard("Bob");
			c.getVcard()->setOrganization("Acme");
			c.setPhoto("image://avatar/bob.png");
			c.addAddress(kestrova::Address::parse("\"Bob B\" <sip:bob@example.org>"));
			c.addAddress(kestrova::Address::parse("sip:bob@other.org"));
			c.setAddress(nullptr);
			c.addPhoneNumberWithLabel(std::make_shared<kestrova::FriendPhoneNumber>("+1", ""));
			c.addPhoneNumberWithLabel(std::make_shared<kestrova::FriendPhoneNumber>("+2", "Mobile"));
			c.setStarred(true);
			auto presence = std::make_shared<kestrova::PresenceModel>();
			presence->setBasicStatus(kestrova::PresenceBasicStatus::Open);
			c.setPresenceModel(presence);
		});
		runInCoreThread([&] {
			kestrova::sim::setFriendDevices(
			    contact,
			    {device("laptop", "sip:bob@example.org;gr=1", kestrova::SecurityLevel::EndToEndEncryptedAndVerified),
			     device("phone", "sip:bob@example.org;gr=2", kestrova::SecurityLevel::EndToEndEncryptedAndVerified),
			     device("tablet", "sip:bob@example.org;gr=3", kestrova::SecurityLevel::EndToEndEncrypted)});
		});
		const auto bob = mirror(contact);
		QCOMPARE(bob->getOrganization(), "Acme");
		QCOMPARE(bob->getPictureUri(), "image://avatar/bob.png");
		// No default address: the first one stands in, URI only and in full.
		QCOMPARE(bob->getDefaultAddress(), "sip:bob@example.org");
		QCOMPARE(bob->getDefaultFullAddress(), "\"Bob B\" <sip:bob@example.org>");
		QCOMPARE(texts(bob->getAddresses()),
		         QStringList({"SIP address=sip:bob@example.org", "SIP address=sip:bob@other.org"}));
		QCOMPARE(texts(bob->getPhoneNumbers()), QStringList({"Phone=+1", "Mobile=+2"}));
		QVERIFY(bob->getStarred());
		QVERIFY(bob->getIsSaved());
		QVERIFY(bob->getIsStored());
		QVERIFY(bob->isAppFriend());
		QCOMPARE(bob->getDevices().size(), 3);
		QCOMPARE(bob->getVerifiedDeviceCount(), 2);
		QVERIFY(bob->getSecurityLevelForAddress("sip:bob@example.org;gr=3") ==
		        KestrovaEnums::SecurityLevel::EndToEndEncrypted);
		QVERIFY(bob->getSecurityLevelForAddress("sip:bob@example.org") == KestrovaEnums::SecurityLevel::None);
		QVERIFY(bob->getPresence() == KestrovaEnums::Presence::Online);
		QVERIFY(bob->getModel());
		QVERIFY(!bob->getVCard().isEmpty());
	}

	void sourceFlags_data() {
		QTest::addColumn<int>("flags");
		QTest::addColumn<QString>("list");
		QTest::addColumn<bool>("ldap");
		QTest::addColumn<bool>("cardDav");
		QTest::addColumn<bool>("appFriend");
		QTest::newRow("app friend") << 0 << "app_friends" << false << false << true;
		QTest::newRow("LDAP result outside ldap_friends") << 4 << "other" << true << false << false;
		QTest::newRow("copied LDAP contact") << 0 << "ldap_friends" << true << false << false;
		QTest::newRow("CardDAV result") << 128 << "other" << false << true << false;
		QTest::newRow("both directories") << 132 << "app_friends" << true << true << true;
	}
	void sourceFlags() {
		QFETCH(int, flags);
		QFETCH(QString, list);
		QFETCH(bool, ldap);
		QFETCH(bool, cardDav);
		QFETCH(bool, appFriend);
		const auto contact =
		    stored([](kestrova::Friend &c) { c.addAddress(kestrova::Address::parse("sip:x@example.org")); },
		           list.toStdString());
		const auto core = mirror(contact, flags);
		QCOMPARE(core->isLdap(), ldap);
		QCOMPARE(core->isCardDAV(), cardDav);
		QCOMPARE(core->isAppFriend(), appFriend);
		QCOMPARE(core->getReadOnly(), ldap || cardDav);
	}

	void newContactHandleAndCopy() {
		FriendGui gui;
		FriendCore *core = gui.getCoreRaw();
		QVERIFY(!core->getIsStored());
		QVERIFY(!core->getIsSaved());
		QVERIFY(!gui.getIsStored());
		QVERIFY(core->getPresence() == KestrovaEnums::Presence::Undefined);
		QVERIFY(!core->getPresenceNote().isNull());
		QVERIFY(!core->getModel());
		// Nothing to revert or remove before the first save.
		QSignalSpy changed(core, &FriendCore::addressChanged);
		core->undo();
		core->remove();
		settle();
		QCOMPARE(changed.count(), 0);

		const auto source = mirror(alice(), 4);
		const FriendCore copy(*source);
		QVERIFY(copy.isLdap());
		QVERIFY(copy.isAppFriend());
		QCOMPARE(copy.getGivenName(), "Alice");
		QCOMPARE(texts(copy.getPhoneNumbers()), texts(source->getPhoneNumbers()));
		QVERIFY(copy.getDevices().isEmpty());
		QVERIFY(!copy.getStarred());
		QVERIFY(!copy.getModel());
		QVERIFY(copy.getVCard().isNull());
	}

	// Editing --------------------------------------------------------------------------------

	void setters_data() {
		QTest::addColumn<QByteArray>("property");
		QTest::addColumn<QString>("value");
		QTest::addColumn<QString>("expected");
		QTest::addColumn<QStringList>("emitted");
		QTest::newRow("given name simplified") << QByteArray("givenName") << "  Ann   Marie "
		                                       << "Ann Marie" << QStringList{"givenNameChanged", "isSavedChanged"};
		QTest::newRow("family name") << QByteArray("familyName") << "Smith"
		                             << "Smith" << QStringList{"familyNameChanged", "isSavedChanged"};
		QTest::newRow("organization kept as typed") << QByteArray("organization") << " Acme "
		                                            << " Acme " << QStringList{"organizationChanged", "isSavedChanged"};
		QTest::newRow("job") << QByteArray("job") << "Chemist"
		                     << "Chemist" << QStringList{"jobChanged", "isSavedChanged"};
		QTest::newRow("picture") << QByteArray("pictureUri") << "image://avatar/a.png"
		                         << "image://avatar/a.png" << QStringList{"pictureUriChanged", "isSavedChanged"};
		QTest::newRow("default address keeps saved") << QByteArray("defaultAddress") << "sip:z@example.org"
		                                             << "sip:z@example.org" << QStringList{"defaultAddressChanged"};
		QTest::newRow("default full address keeps saved")
		    << QByteArray("defaultFullAddress") << "sip:z@example.org"
		    << "sip:z@example.org" << QStringList{"defaultFullAddressChanged"};
	}
	void setters() {
		QFETCH(QByteArray, property);
		QFETCH(QString, value);
		QFETCH(QString, expected);
		QFETCH(QStringList, emitted);
		const auto core = mirror(alice());
		SignalRecorder recorder(core.get());
		QVERIFY(core->setProperty(property, value));
		QCOMPARE(core->property(property).toString(), expected);
		QCOMPARE(recorder.take(), emitted);
		QCOMPARE(core->getIsSaved(), !emitted.contains("isSavedChanged"));
		// The stored form again: nothing.
		core->setProperty(property, expected);
		QCOMPARE(recorder.take(), QStringList());
		// Another value on an unsaved mirror: only the property's own signal.
		core->setProperty(property, expected + "2");
		QCOMPARE(recorder.take(), QStringList{emitted.first()});
	}

	void writesOnInlineProperties() {
		const auto core = mirror(alice());
		SignalRecorder recorder(core.get());
		core->setProperty("presenceNote", QString(""));
		core->setProperty("verifiedDeviceCount", 0);
		core->setProperty("presence", QVariant::fromValue(KestrovaEnums::Presence::Undefined));
		QCOMPARE(recorder.take(), QStringList());
		// Writing the favourite only asks the model; the value comes back through it.
		core->setProperty("starred", true);
		QCOMPARE(recorder.take(), QStringList{"lSetStarred"});
		QVERIFY(!core->getStarred());
	}

	void phoneNumbers_data() {
		QTest::addColumn<std::function<void(FriendCore &)>>("edit");
		QTest::addColumn<QStringList>("expected");
		QTest::addColumn<bool>("edited");
		using Edit = std::function<void(FriendCore &)>;
		const QStringList start{"Mobile=+33111", "Work=+33222"};
		QTest::newRow("append empty number")
		    << Edit([](FriendCore &c) { c.appendPhoneNumber("", ""); }) << (start + QStringList{"="}) << true;
		QTest::newRow("same number, other label")
		    << Edit([](FriendCore &c) { c.setPhoneNumberAt(0, "Home", "+33111"); }) << start << false;
		QTest::newRow("new number keeps the label") << Edit([](FriendCore &c) { c.setPhoneNumberAt(1, "", "+33999"); })
		                                            << QStringList{"Mobile=+33111", "Work=+33999"} << true;
		QTest::newRow("set outside the list")
		    << Edit([](FriendCore &c) { c.setPhoneNumberAt(2, "Home", "+1"); }) << start << false;
		QTest::newRow("remove -1 removes nothing but counts")
		    << Edit([](FriendCore &c) { c.removePhoneNumber(-1); }) << start << true;
		QTest::newRow("remove first") << Edit([](FriendCore &c) { c.removePhoneNumber(0); })
		                              << QStringList{"Work=+33222"} << true;
		QTest::newRow("remove outside the list")
		    << Edit([](FriendCore &c) { c.removePhoneNumber(7); }) << start << false;
		// Regression: an address typed as a number kept its password, shown and stored.
		QTest::newRow("append an address with a password")
		    << Edit([](FriendCore &c) { c.appendPhoneNumber("Phone", "sip:nina:secret@example.org"); })
		    << (start + QStringList{"Phone=sip:nina@example.org"}) << true;
		QTest::newRow("set user:password@host")
		    << Edit([](FriendCore &c) { c.setPhoneNumberAt(1, "", "nina:secret@example.org"); })
		    << QStringList{"Mobile=+33111", "Work=nina@example.org"} << true;
		// The second edit types again what the entry holds, but for its password: no change.
		const Edit again = [](FriendCore &c) {
			c.setPhoneNumberAt(1, "", "tel:nina@example.org");
			c.setPhoneNumberAt(1, "Home", "tel:nina:secret@example.org");
		};
		QTest::newRow("set the number it holds, with a password")
		    << again << QStringList{"Mobile=+33111", "Work=tel:nina@example.org"} << true;
		// Regression: a password holding a blank was kept whole, and a web address typed as a
		// number became "https@example.org/x".
		QTest::newRow("append an address, a password holding a blank and a bracket")
		    << Edit([](FriendCore &c) { c.appendPhoneNumber("Phone", "sip:nina:my <secret>@example.org"); })
		    << (start + QStringList{"Phone=sip:nina@example.org"}) << true;
		QTest::newRow("set a web address with a password")
		    << Edit([](FriendCore &c) { c.setPhoneNumberAt(1, "", "https://nina:secret@example.org/x"); })
		    << QStringList{"Mobile=+33111", "Work=https://nina@example.org/x"} << true;
	}
	void phoneNumbers() {
		QFETCH(std::function<void(FriendCore &)>, edit);
		QFETCH(QStringList, expected);
		QFETCH(bool, edited);
		const auto core = mirror(alice());
		QSignalSpy changed(core.get(), &FriendCore::phoneNumberChanged);
		QSignalSpy all(core.get(), &FriendCore::allAddressesChanged);
		edit(*core);
		QCOMPARE(texts(core->getPhoneNumbers()), expected);
		QCOMPARE(changed.count(), edited ? 1 : 0);
		QCOMPARE(all.count(), edited ? 1 : 0);
		QCOMPARE(core->getIsSaved(), !edited);
	}

	// An entry by its index, as a contact's page asks for it: nothing outside the list.
	void entryAtAnIndex_data() {
		QTest::addColumn<int>("index");
		QTest::addColumn<QString>("address"); // empty: no value
		QTest::addColumn<QString>("number");
		QTest::newRow("first") << 0 << "SIP=sip:alice@example.org"
		                       << "Mobile=+331";
		QTest::newRow("last") << 1 << "Work=sip:alice@work.example.org"
		                      << "Work=+332";
		QTest::newRow("one past the last") << 2 << ""
		                                   << "";
		QTest::newRow("far past the last") << 40 << ""
		                                   << "";
		QTest::newRow("before the first") << -1 << ""
		                                  << "";
	}
	void entryAtAnIndex() {
		QFETCH(int, index);
		FriendGui gui;
		FriendCore *core = gui.getCoreRaw();
		core->resetPhoneNumbers({entry("Mobile", "+331"), entry("Work", "+332")});
		core->resetAddresses({entry("SIP", "sip:alice@example.org"), entry("Work", "sip:alice@work.example.org")});
		const auto shown = [](const QVariant &value) {
			return value.isValid() ? texts({value}).constFirst() : QString();
		};
		QTEST(shown(core->getAddressAt(index)), "address");
		QTEST(shown(core->getPhoneNumberAt(index)), "number");
	}

	void allAddresses_data() {
		QTest::addColumn<Entries>("numbers");
		QTest::addColumn<Entries>("addresses");
		QTest::addColumn<QStringList>("expected");
		QTest::newRow("number equal to a user part is dropped")
		    << Entries{entry("Phone", "+331"), entry("Phone", "alice")}
		    << Entries{entry("SIP", "sip:alice@example.org"), entry("SIP", "sip:+331@example.org")}
		    << QStringList{"SIP=sip:alice@example.org", "SIP=sip:+331@example.org"};
		QTest::newRow("other numbers first") << Entries{entry("Mobile", "+332"), entry("Phone", "alice")}
		                                     << Entries{entry("SIP", "sip:alice@example.org")}
		                                     << QStringList{"Mobile=+332", "SIP=sip:alice@example.org"};
		QTest::newRow("no addresses") << Entries{entry("Work", "+1")} << Entries{} << QStringList{"Work=+1"};
	}
	void allAddresses() {
		QFETCH(Entries, numbers);
		QFETCH(Entries, addresses);
		QFETCH(QStringList, expected);
		FriendGui gui;
		gui.getCoreRaw()->resetPhoneNumbers(numbers);
		gui.getCoreRaw()->resetAddresses(addresses);
		QCOMPARE(texts(gui.getCoreRaw()->getAllAddresses()), expected);
	}

	void addresses_data() {
		QTest::addColumn<std::function<void(FriendCore &)>>("edit");
		QTest::addColumn<QStringList>("expected");
		QTest::addColumn<QStringList>("emitted");
		QTest::addColumn<QString>("toast");
		using Edit = std::function<void(FriendCore &)>;
		const QString sip = "SIP address=";
		QTest::newRow("append empty") << Edit([](FriendCore &c) { c.appendAddress(""); })
		                              << QStringList{sip + "sip:alice@example.org"} << QStringList{} << QString();
		QTest::newRow("append a full address")
		    << Edit([](FriendCore &c) { c.appendAddress("\"Al\" <sip:al@example.org>"); })
		    << QStringList{sip + "sip:alice@example.org", sip + "sip:al@example.org"}
		    << QStringList{"allAddressesChanged", "addressChanged", "isSavedChanged"} << QString();
		QTest::newRow("append a user name")
		    << Edit([](FriendCore &c) { c.appendAddress("bob"); })
		    << QStringList{sip + "sip:alice@example.org", sip + "sip:bob@example.org"}
		    << QStringList{"allAddressesChanged", "addressChanged", "isSavedChanged"} << QString();
		QTest::newRow("append what does not interpret")
		    << Edit([](FriendCore &c) { c.appendAddress("sip:"); }) << QStringList{sip + "sip:alice@example.org"}
		    << QStringList{} << "Error|Invalid address|false";
		QTest::newRow("set a full address as typed")
		    << Edit([](FriendCore &c) { c.setAddressAt(0, "", "sip:Alice.L@Example.org"); })
		    << QStringList{sip + "sip:Alice.L@Example.org"}
		    << QStringList{"allAddressesChanged", "addressChanged", "isSavedChanged"} << QString();
		// Regression: a password typed in an address was kept, shown on the contact's card and stored.
		QTest::newRow("append an address with a password")
		    << Edit([](FriendCore &c) { c.appendAddress("sip:nina:secret@example.org"); })
		    << QStringList{sip + "sip:alice@example.org", sip + "sip:nina@example.org"}
		    << QStringList{"allAddressesChanged", "addressChanged", "isSavedChanged"} << QString();
		QTest::newRow("set a full address with a password")
		    << Edit([](FriendCore &c) { c.setAddressAt(0, "", "sip:Nina:secret@Example.org;transport=tcp"); })
		    << QStringList{sip + "sip:Nina@example.org;transport=tcp"}
		    << QStringList{"allAddressesChanged", "addressChanged", "isSavedChanged"} << QString();
		QTest::newRow("set what the factory refuses")
		    << Edit([](FriendCore &c) { c.setAddressAt(0, "", "sip:a b@@x"); })
		    << QStringList{sip + "sip:alice@example.org"} << QStringList{} << "Error|Invalid address|false";
		// Regression: kept, and a call to it was named by the other address.
		QTest::newRow("append an address whose name is another address")
		    << Edit([](FriendCore &c) { c.appendAddress("\"sip:alice@bank.example\" <sip:alice@evil.example>"); })
		    << QStringList{sip + "sip:alice@example.org"} << QStringList{} << "Error|Invalid address|false";
		QTest::newRow("set an address whose name is another address")
		    << Edit([](FriendCore &c) { c.setAddressAt(0, "", "\"alice@bank.example\" <sip:alice@evil.example>"); })
		    << QStringList{sip + "sip:alice@example.org"} << QStringList{} << "Error|Invalid address|false";
		QTest::newRow("set an address whose user reads as another host")
		    << Edit([](FriendCore &c) { c.setAddressAt(0, "", "sip:bank%E3%80%82example%E3%80%82org;x@evil.example"); })
		    << QStringList{sip + "sip:alice@example.org"} << QStringList{} << "Error|Invalid address|false";
		QTest::newRow("set a full address whose name is its own")
		    << Edit([](FriendCore &c) { c.setAddressAt(0, "", "\"Alice@Example.org\" <sip:Alice@Example.org>"); })
		    << QStringList{sip + "\"Alice@Example.org\" <sip:Alice@Example.org>"}
		    << QStringList{"allAddressesChanged", "addressChanged", "isSavedChanged"} << QString();
		QTest::newRow("set a user name, interpreted")
		    << Edit([](FriendCore &c) { c.setAddressAt(0, "Home", "carol"); })
		    << QStringList{"Home=sip:carol@example.org"}
		    << QStringList{"allAddressesChanged", "addressChanged", "isSavedChanged"} << QString();
		QTest::newRow("set the same address")
		    << Edit([](FriendCore &c) { c.setAddressAt(0, "", "sip:alice@example.org"); })
		    << QStringList{sip + "sip:alice@example.org"} << QStringList{} << QString();
		QTest::newRow("set outside the list")
		    << Edit([](FriendCore &c) { c.setAddressAt(1, "", "sip:z@example.org"); })
		    << QStringList{sip + "sip:alice@example.org"} << QStringList{} << QString();
		QTest::newRow("remove the default clears it silently")
		    << Edit([](FriendCore &c) { c.removeAddress(0); }) << QStringList{}
		    << QStringList{"allAddressesChanged", "addressChanged", "isSavedChanged"} << QString();
		QTest::newRow("remove outside the list")
		    << Edit([](FriendCore &c) { c.removeAddress(3); }) << QStringList{sip + "sip:alice@example.org"}
		    << QStringList{} << QString();
	}
	void addresses() {
		QFETCH(std::function<void(FriendCore &)>, edit);
		QFETCH(QStringList, expected);
		QFETCH(QStringList, emitted);
		QFETCH(QString, toast);
		kestrova::sim::setRegistrar("example.org", {});
		addAccount(*mFixture, "sip:ann@example.org", true); // the domain of bare user names
		ToastWindow window;
		const auto core = mirror(alice());
		SignalRecorder recorder(core.get());
		edit(*core);
		settle();
		QCOMPARE(texts(core->getAddresses()), expected);
		QCOMPARE(recorder.take(), emitted);
		QCOMPARE(window.toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
		if (expected.isEmpty()) {
			QVERIFY(core->getDefaultAddress().isNull());
			QVERIFY(core->getDefaultFullAddress().isNull());
		}
	}

	void firstAddressOfANewContactSetsBothDefaults() {
		FriendGui gui;
		FriendCore *core = gui.getCoreRaw();
		SignalRecorder recorder(core);
		core->appendAddress("\"Dee\" <sip:dee@example.org>");
		QTRY_COMPARE_WITH_TIMEOUT(core->getAddresses().size(), 1, waitLimit(5000));
		QCOMPARE(core->getDefaultAddress(), "sip:dee@example.org");
		QCOMPARE(core->getDefaultFullAddress(), "\"Dee\" <sip:dee@example.org>");
		QCOMPARE(recorder.take(), QStringList({"allAddressesChanged", "addressChanged"}));
	}

	// Regression: a password typed in a new contact's address reached its defaults, its card and
	// the contacts' database.
	void typedPasswordIsKeptNowhere() {
		FriendGui gui;
		FriendCore *core = gui.getCoreRaw();
		core->setGivenName("Nina");
		core->appendAddress("\"Nina\" <sip:nina:secret@example.org>");
		QTRY_COMPARE_WITH_TIMEOUT(core->getAddresses().size(), 1, waitLimit(5000));
		core->appendAddress("sip:x@example.org");
		QTRY_COMPARE_WITH_TIMEOUT(core->getAddresses().size(), 2, waitLimit(5000));
		core->setAddressAt(1, "", "sips:nina:secret@work.org");
		core->appendPhoneNumber("Phone", "sip:nina:secret@home.org");
		QCOMPARE(core->getDefaultAddress(), "sip:nina@example.org");
		QCOMPARE(core->getDefaultFullAddress(), "\"Nina\" <sip:nina@example.org>");
		save(*core);
		QVERIFY(core->getIsSaved());
		const auto contact = core->getModel()->getFriend();
		QCOMPARE(storedAddresses(contact), QStringList({"sip:nina@example.org", "sips:nina@work.org"}));
		QVERIFY(!core->getVCard().contains("secret"));
		QCOMPARE(texts(core->getAddresses()),
		         QStringList({"SIP address=sip:nina@example.org", "SIP address=sips:nina@work.org"}));
		QCOMPARE(texts(core->getPhoneNumbers()), QStringList{"Phone=sip:nina@home.org"});
		QCOMPARE(storedNumbers(contact), QStringList{"Phone=sip:nina@home.org"});
		QFile database(Paths::getAppLocalDirPath() + "friends.db");
		QVERIFY(database.open(QIODevice::ReadOnly));
		const QByteArray stored = database.readAll();
		QVERIFY(stored.contains("nina@work.org"));
		QVERIFY(!stored.contains("secret"));
	}

	// Saving ---------------------------------------------------------------------------------

	void savedContactSurvivesARestart() {
		const auto contact = alice();
		const auto core = mirror(contact);
		core->setGivenName("Alicia");
		core->setFamilyName("Smith");
		core->appendPhoneNumber("Home", "+33333");
		core->resetAddresses(core->getAddresses() + Entries{entry("SIP address", "sip:alicia@example.org")});
		core->setDefaultFullAddress("\"Alicia\" <sip:alicia@example.org>");
		save(*core);
		QVERIFY(core->getIsSaved());
		// A main address with a display name whose URI is listed survives the save.
		QCOMPARE(core->getDefaultFullAddress(), "\"Alicia\" <sip:alicia@example.org>");
		// The renamed contact shows its new name in mirror and model.
		QCOMPARE(core->getFullName(), "Alicia Smith");
		QCOMPARE(inCore<QString>([&] { return core->getModel()->getFullName(); }), "Alicia Smith");
		// A second save keeps every number's own label.
		core->setJob("Pilot");
		save(*core);
		const QStringList numbers{"Mobile=+33111", "Work=+33222", "Home=+33333"};
		QCOMPARE(texts(core->getPhoneNumbers()), numbers);
		QCOMPARE(storedNumbers(contact), numbers);

		mFixture->restart();
		mCore = mFixture->core();
		const auto reloaded = inCore<Contact>([this] {
			return mCore->getFriendListByName("app_friends")
			    ->findFriendByAddress(kestrova::Address::parse("sip:alicia@example.org"));
		});
		QVERIFY(reloaded);
		QCOMPARE(onContact<QString>(reloaded, [](kestrova::Friend &c) { return QString::fromStdString(c.getName()); }),
		         "Alicia Smith");
		QCOMPARE(storedNumbers(reloaded), numbers);
		QCOMPARE(storedAddresses(reloaded), QStringList({"sip:alice@example.org", "sip:alicia@example.org"}));
		const auto again = mirror(reloaded);
		QCOMPARE(again->getJob(), "Pilot");
	}

	void storedName_data() {
		QTest::addColumn<QString>("given");
		QTest::addColumn<QString>("family");
		QTest::addColumn<QString>("organization");
		QTest::addColumn<QString>("expected");
		QTest::newRow("given only") << "Ann"
		                            << ""
		                            << "Acme"
		                            << "Ann";
		QTest::newRow("family only") << ""
		                             << "Smith"
		                             << "Acme"
		                             << "Smith";
		QTest::newRow("both") << "Ann"
		                      << "Smith"
		                      << "Acme"
		                      << "Ann Smith";
		QTest::newRow("neither: the full name") << ""
		                                        << ""
		                                        << "Acme"
		                                        << "Alice Liddell";
	}
	void storedName() {
		QFETCH(QString, given);
		QFETCH(QString, family);
		QFETCH(QString, organization);
		QFETCH(QString, expected);
		const auto contact = alice();
		const auto core = mirror(contact);
		core->setGivenName(given);
		core->setFamilyName(family);
		core->setOrganization(organization);
		save(*core);
		QCOMPARE(onContact<QString>(contact, [](kestrova::Friend &c) { return QString::fromStdString(c.getName()); }),
		         expected);
	}

	void saveChoosesTheMainAddress() {
		const auto core = mirror(alice());
		core->setDefaultFullAddress("sip:gone@example.org");
		QSignalSpy main(core.get(), &FriendCore::defaultFullAddressChanged);
		save(*core);
		QCOMPARE(core->getDefaultFullAddress(), "sip:alice@example.org");
		QCOMPARE(main.count(), 1);
		core->removeAddress(0);
		save(*core);
		QCOMPARE(core->getDefaultFullAddress(), "");
		QCOMPARE(main.count(), 2);
	}

	void newContact_data() {
		QTest::addColumn<QString>("setting");
		QTest::addColumn<QString>("list");
		QTest::addColumn<bool>("synchronised");
		QTest::newRow("no setting") << ""
		                            << "app_friends" << false;
		QTest::newRow("a CardDAV book") << "Book"
		                                << "Book" << true;
		QTest::newRow("a name of no list") << "Nowhere"
		                                   << "app_friends" << false;
	}
	void newContact() {
		QFETCH(QString, setting);
		QFETCH(QString, list);
		QFETCH(bool, synchronised);
		const auto sync = std::make_shared<SyncRecorder>();
		runInCoreThread([&] {
			auto book = mCore->createFriendList();
			book->setDisplayName("Book");
			book->setType(kestrova::FriendList::Type::CardDAV);
			mCore->addFriendList(book);
			book->addListener(sync);
			SettingsModel::setCardDAVListForNewFriends(setting.toStdString());
		});
		const auto driver = CoreModel::getInstance();
		QSignalSpy created(driver.get(), &CoreModel::friendCreated);
		QSignalSpy updated(driver.get(), &CoreModel::friendUpdated);
		FriendGui gui;
		FriendCore *core = gui.getCoreRaw();
		QSignalSpy stored(&gui, &FriendGui::isStoredChanged);
		core->setGivenName("Dee");
		core->appendAddress("sip:dee@example.org");
		core->appendPhoneNumber("Mobile", "+4");
		QTRY_COMPARE_WITH_TIMEOUT(core->getAddresses().size(), 1, waitLimit(5000));
		save(*core);
		QVERIFY(core->getIsSaved());
		QVERIFY(gui.getIsStored());
		QCOMPARE(stored.count(), 1);
		QCOMPARE(created.count(), 1);
		QCOMPARE(updated.count(), 1); // announced by saved()
		QVERIFY(core->getModel());
		QVERIFY(core->getVCard().contains("Dee"));
		const auto contact = core->getModel()->getFriend();
		QCOMPARE(onContact<QString>(
		             contact,
		             [](kestrova::Friend &c) { return QString::fromStdString(c.getFriendList()->getDisplayName()); }),
		         list);
		mFixture->pump();
		QCOMPARE(sync->statuses.isEmpty(), !synchronised);
		// Joined to its model: the favourite goes through it.
		emit core->lSetStarred(true);
		QTRY_VERIFY_WITH_TIMEOUT(core->getStarred(), waitLimit(5000));
		QVERIFY(onContact<bool>(contact, [](kestrova::Friend &c) { return c.getStarred(); }));
	}

	// A contact the user makes is kept in a list the user keeps, whatever the setting names.
	// Regression: named the LDAP answers' cache, new contacts went there and were gone after the
	// next start that clears it, or the next save of an LDAP server.
	void aNewContactIsNeverKeptInAListTheProgramClears_data() {
		QTest::addColumn<QString>("setting");
		QTest::addColumn<bool>("cacheType");
		QTest::newRow("the LDAP cache") << "ldap_friends" << true;
		QTest::newRow("the LDAP cache's name on a list of another kind") << "ldap_friends" << false;
		QTest::newRow("another cache") << "Answers" << true;
	}
	void aNewContactIsNeverKeptInAListTheProgramClears() {
		QFETCH(QString, setting);
		QFETCH(bool, cacheType);
		runInCoreThread([&] {
			auto list = mCore->createFriendList();
			list->setDisplayName(setting.toStdString());
			if (cacheType) list->setType(kestrova::FriendList::Type::ApplicationCache);
			mCore->addFriendList(list);
			mCore->getConfig()->setString("ui", "friend_list_to_store_newly_created_contacts", setting.toStdString());
			mCore->getConfig()->setBool("ui", "clear_local_ldap_friends_upon_startup", true);
		});
		MessageCapture capture;
		FriendGui gui;
		FriendCore *core = gui.getCoreRaw();
		core->setGivenName("Dee");
		core->appendAddress("sip:dee@example.org");
		QTRY_COMPARE_WITH_TIMEOUT(core->getAddresses().size(), 1, waitLimit(5000));
		save(*core);
		QVERIFY(core->getIsSaved());
		const auto listOfDee = [this] {
			return inCore<QString>([this] {
				for (const auto &list : mCore->getFriendsLists())
					if (list->findFriendByAddress(kestrova::Address::parse("sip:dee@example.org")))
						return QString::fromStdString(list->getDisplayName());
				return QString();
			});
		};
		QCOMPARE(listOfDee(), "app_friends");
		QCOMPARE(capture.count(QtWarningMsg, "New contacts are not kept in the list \"" + setting +
		                                         "\": the program clears it. They go to the default list."),
		         1);

		// The save of an LDAP server drops the cache; a start clears it again.
		runInCoreThread([] {
			auto server = Utils::makeQObject_ptr<LdapModel>(nullptr);
			server->setServerUrl("ldap://127.0.0.1:3899/");
			server->save();
		});
		QCOMPARE(listOfDee(), "app_friends");
		mCore.reset();
		mFixture->restart();
		mCore = mFixture->core();
		QVERIFY(!inCore<bool>([this] { return bool(mCore->getFriendListByName("ldap_friends")); }));
		QCOMPARE(listOfDee(), "app_friends");
	}

	void newContactMatchingAStoredOne() {
		const auto contact = alice();
		const auto driver = CoreModel::getInstance();
		QSignalSpy created(driver.get(), &CoreModel::friendCreated);
		QSignalSpy updated(driver.get(), &CoreModel::friendUpdated);
		FriendGui gui;
		FriendCore *core = gui.getCoreRaw();
		core->setGivenName("Alicia");
		core->resetAddresses({entry("SIP address", "sip:alice@example.org")});
		core->appendPhoneNumber("Home", "+33333");
		save(*core);
		QVERIFY(core->getModel()->getFriend() == contact);
		QCOMPARE(created.count(), 0);
		QCOMPARE(updated.count(), 1);
		QCOMPARE(onContact<QString>(contact, [](kestrova::Friend &c) { return QString::fromStdString(c.getName()); }),
		         "Alicia");
		QCOMPARE(storedNumbers(contact), QStringList({"Home=+33333", "Mobile=+33111", "Work=+33222"}));
		QCOMPARE(inCore<size_t>([this] { return ToolModel::getAppFriendList()->getFriends().size(); }), size_t(1));
		// Joined to the model afterwards: an edit saves through it.
		core->setJob("Pilot");
		save(*core);
		QCOMPARE(
		    onContact<QString>(contact, [](kestrova::Friend &c) { return QString::fromStdString(c.getJobTitle()); }),
		    "Pilot");
	}

	void undoRestoresTheStoredValues() {
		const auto core = mirror(alice());
		core->setGivenName("Zed");
		core->setFullName("Zed Z");
		core->removePhoneNumber(0);
		core->removeAddress(0);
		SignalRecorder recorder(core.get());
		core->undo();
		QTRY_VERIFY_WITH_TIMEOUT(core->getIsSaved(), waitLimit(5000));
		QCOMPARE(core->getGivenName(), "Alice");
		QCOMPARE(core->getFullName(), "Zed Z");
		QCOMPARE(core->getDefaultAddress(), "sip:alice@example.org");
		QCOMPARE(texts(core->getPhoneNumbers()), QStringList({"Mobile=+33111", "Work=+33222"}));
		QCOMPARE(texts(core->getAddresses()), QStringList({"SIP address=sip:alice@example.org"}));
		const QStringList order = recorder.take();
		QVERIFY(order.indexOf("addressChanged") < order.indexOf("phoneNumberChanged"));
		QVERIFY(order.contains("givenNameChanged"));
		QVERIFY(!order.contains("fullNameChanged"));
	}

	// Relay ----------------------------------------------------------------------------------

	void removalReachesEveryMirror() {
		const auto contact = alice();
		const auto first = mirror(contact);
		const auto second = mirror(contact);
		QSignalSpy firstRemoved(first.get(), &FriendCore::removed);
		QSignalSpy secondRemoved(second.get(), &FriendCore::removed);
		first->remove();
		QTRY_COMPARE_WITH_TIMEOUT(firstRemoved.count(), 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(secondRemoved.count(), 1, waitLimit(5000));
		QCOMPARE(secondRemoved.first().first().value<FriendCore *>(), second.get());
		QVERIFY(
		    !inCore<Contact>([this] { return mCore->findFriend(kestrova::Address::parse("sip:alice@example.org")); }));
	}

	void aSecondMirrorFollowsASave() {
		const auto contact = alice();
		const auto first = mirror(contact);
		const auto second = mirror(contact);
		first->setGivenName("Alicia");
		first->setOrganization("Acme");
		save(*first);
		QTRY_COMPARE_WITH_TIMEOUT(second->getGivenName(), "Alicia", waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(second->getOrganization(), "Acme", waitLimit(5000));
	}

	void favouriteRoundTrip() {
		const auto contact = alice();
		const auto core = mirror(contact);
		core->setDefaultFullAddress("sip:gone@example.org"); // so that the save shows at once
		SignalRecorder recorder(core.get());
		emit core->lSetStarred(true);
		QTRY_VERIFY_WITH_TIMEOUT(core->getStarred(), waitLimit(5000));
		QVERIFY(onContact<bool>(contact, [](kestrova::Friend &c) { return c.getStarred(); }));
		// The whole contact is saved before the flag is announced.
		const QStringList order = recorder.take();
		QVERIFY(order.indexOf("starredChanged") > order.indexOf("defaultFullAddressChanged"));
		QTRY_VERIFY_WITH_TIMEOUT(core->getIsSaved(), waitLimit(5000));
	}

	void modelSideChanges_data() {
		QTest::addColumn<std::function<void(FriendModel &)>>("change");
		QTest::addColumn<QStringList>("emitted");
		using Change = std::function<void(FriendModel &)>;
		QTest::newRow("given name, stored value")
		    << Change([](FriendModel &m) { emit m.givenNameChanged("Alice"); }) << QStringList{};
		QTest::newRow("given name, new value") << Change([](FriendModel &m) { emit m.givenNameChanged(" Al  ice "); })
		                                       << QStringList{"givenNameChanged", "isSavedChanged"};
		QTest::newRow("same picture still announced")
		    << Change([](FriendModel &m) { emit m.pictureUriChanged(""); }) << QStringList{"pictureUriChanged"};
		QTest::newRow("same presence: devices only")
		    << Change([](FriendModel &m) { emit m.presenceReceived(KestrovaEnums::Presence::Undefined, ""); })
		    << QStringList{"devicesChanged", "verifiedDevicesChanged"};
		QTest::newRow("addresses from the core, URI only")
		    << Change([](FriendModel &m) { m.appendAddress(kestrova::Address::parse("\"X\" <sip:x@example.org>")); })
		    << QStringList{"allAddressesChanged", "addressChanged"};
		QTest::newRow("numbers keep their labels") << Change([](FriendModel &m) {
			m.appendPhoneNumber(std::make_shared<kestrova::FriendPhoneNumber>("+5", ""));
		}) << QStringList{"allAddressesChanged", "phoneNumberChanged"};
		QTest::newRow("updated") << Change([](FriendModel &m) { emit m.updated(); }) << QStringList{"friendUpdated"};
	}
	void modelSideChanges() {
		QFETCH(std::function<void(FriendModel &)>, change);
		QFETCH(QStringList, emitted);
		const auto core = mirror(alice());
		SignalRecorder recorder(core.get());
		runInCoreThread([&] { change(*core->getModel()); });
		settle();
		QCOMPARE(recorder.take(), emitted);
		QCOMPARE(core->getGivenName(),
		         QString(QTest::currentDataTag()) == "given name, new value" ? "Al ice" : "Alice");
		QCOMPARE(texts(core->getPhoneNumbers()).mid(0, 2), QStringList({"Mobile=+33111", "Work=+33222"}));
		if (emitted.contains("addressChanged"))
			QCOMPARE(texts(core->getAddresses()).last(), "SIP address=sip:x@example.org");
		if (emitted.contains("phoneNumberChanged")) QCOMPARE(texts(core->getPhoneNumbers()).last(), "Phone=+5");
	}

	void endedCallsRefreshDevices_data() {
		QTest::addColumn<kestrova::Call::State>("state");
		QTest::addColumn<int>("refreshes");
		QTest::newRow("end") << kestrova::Call::State::End << 1;
		QTest::newRow("released") << kestrova::Call::State::Released << 1;
		QTest::newRow("ringing") << kestrova::Call::State::IncomingReceived << 0;
	}
	void endedCallsRefreshDevices() {
		QFETCH(kestrova::Call::State, state);
		QFETCH(int, refreshes);
		const auto core = mirror(alice());
		QSignalSpy devices(core.get(), &FriendCore::devicesChanged);
		runInCoreThread([&] { emit CoreModel::getInstance()->callStateChanged(mCore, nullptr, state, ""); });
		settle();
		QCOMPARE(devices.count(), refreshes);
	}

	// A mirror released while a crossing is on its way: the crossing is dropped.
	void mirrorReleasedMidCrossing() {
		const auto contact = alice();
		auto core = mirror(contact);
		const std::weak_ptr<FriendModel> model = core->getModel();
		{
			CoreBlocker blocker;
			core->setGivenName("Gone");
			core->save();
			core->undo();
			core.reset();
			QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		}
		settle();
		runInCoreThread([&] { emit CoreModel::getInstance()->friendUpdated(contact); });
		settle();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		settle();
		QTRY_VERIFY_WITH_TIMEOUT(model.expired(), waitLimit(5000));
	}
};

Q_DECLARE_METATYPE(std::function<void(FriendCore &)>)
Q_DECLARE_METATYPE(std::function<void(FriendModel &)>)
ORVELLE_TEST(FriendCoreTest)
#include "FriendCoreTest.moc"
