// The contact model against a started driver: the full-name and default-address rules, card
// fields made on demand, the picture and the avatars folder, presence and its note, identity,
// updates and removal (also from the address book that takes new contacts).
#include "DriverFixture.h"

#include "app/utils/Utils.h"
#include "model/friend/FriendModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Paths.h"

#include "WaitLimit.h"
#include <QDir>
#include <QFile>
#include <QLocale>

using namespace orvelle::test;

namespace {
// An empty address is not parsed at all, so the contact stays without one; the fallback-name and
// "No address" cases build on that. An empty name is still set.
std::shared_ptr<kestrova::Friend> makeContact(const std::string &name, const std::string &address = {}) {
	auto contact = std::make_shared<kestrova::Friend>();
	contact->setName(name);
	if (!address.empty()) contact->setAddress(kestrova::Address::parse(address));
	return contact;
}

class SyncRecorder : public kestrova::FriendListListener {
public:
	// Each entry reads "status count": "1 0" is status 1 reported while the list held no contacts.
	// The count is taken inside the callback, since reading it later would show the final size for
	// both reports.
	void onSyncStatusChanged(const std::shared_ptr<kestrova::FriendList> &list, int status,
	                         const std::string &) override {
		// What the list held when it reported.
		statuses << QString("%1 %2").arg(status).arg(list->getFriends().size());
	}
	QStringList statuses;
};

// Leaves an empty file, enough for checks that ask whether it exists. QVERIFY returns from this
// helper alone: after a failed open the test is marked failed, but its caller runs on.
void touch(const QString &path) {
	QFile file(path);
	QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

class FriendModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	// Holds a reference to each model past the end of the test function, so that the last one is
	// dropped by cleanup in the core thread and not by a local variable in the test thread.
	QList<std::shared_ptr<FriendModel>> mModels;

	// The model is built in the core thread, which makes that the thread the QObject belongs to.
	// With listening set, setSelf gets a pointer that shares ownership with the model itself;
	// cleanup passes nullptr to undo this before it lets the models go.
	std::shared_ptr<FriendModel> modelOf(const std::shared_ptr<kestrova::Friend> &contact, bool listening = false) {
		auto model = inCore<std::shared_ptr<FriendModel>>([&] {
			auto made = Utils::makeQObject_ptr<FriendModel>(contact);
			if (listening) made->setSelf(std::shared_ptr<kestrova::FriendListener>(made, made.get()));
			return made;
		});
		mModels << model;
		return model;
	}
	// Callers have to name R, because a lambda is no std::function and R cannot be deduced from
	// it. What fn returns is carried back to the test thread.
	template <class R> R read(const std::shared_ptr<FriendModel> &model, const std::function<R(FriendModel &)> &fn) {
		return inCore<R>([&] { return fn(*model); });
	}
	// The lambdas capture locals by reference and the tests check results on the very next line,
	// so this relies on runInCoreThread returning after fn has run.
	void on(const std::shared_ptr<FriendModel> &model, const std::function<void(FriendModel &)> &fn) {
		runInCoreThread([&] { fn(*model); });
	}
	QString fullName(const std::shared_ptr<FriendModel> &model) {
		return read<QString>(model, [](FriendModel &m) { return m.getFullName(); });
	}
	// A list of the core's holding the contact.
	std::shared_ptr<kestrova::FriendList> addToList(const std::shared_ptr<kestrova::Friend> &contact,
	                                                const std::string &name = "app_friends") {
		const auto core = mFixture->core();
		return inCore<std::shared_ptr<kestrova::FriendList>>([&] {
			auto list = core->getFriendListByName(name);
			// A second call with the same name adds to the list already there. A new list gets its
			// display name before it joins the core, so the core does not take in a nameless one.
			if (!list) {
				list = core->createFriendList();
				list->setDisplayName(name);
				core->addFriendList(list);
			}
			list->addFriend(contact);
			return list;
		});
	}

private slots:
	// Runs before every test function and every data row, so each row has its own started driver.
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
	}
	void cleanup() {
		// Order matters: first the models let go of themselves, then the last references are
		// dropped, both in the core thread and while the fixture's core still exists.
		runInCoreThread([this] {
			for (auto &model : mModels)
				model->setSelf(nullptr);
			mModels.clear();
		});
		// The default locale belongs to the whole process and the presence rows change it.
		// Restoring it here also covers a row that failed halfway, since cleanup still runs then.
		QLocale::setDefault(QLocale::c());
		mFixture.reset();
	}

	void fullNameRule_data() {
		QTest::addColumn<QString>("given");
		QTest::addColumn<QString>("family");
		QTest::addColumn<QString>("expected");
		// The exact sequence of names signalled, so a missing or an extra announcement fails the
		// row too.
		QTest::addColumn<QStringList>("announced");
		QTest::newRow("given only") << "Ann"
		                            << ""
		                            << "Ann" << QStringList{"Ann"};
		// The empty given name set first announces nothing; the one entry comes from the family
		// name.
		QTest::newRow("family only") << ""
		                             << "Lee"
		                             << "Lee" << QStringList{"Lee"};
		// Each setter works out the name anew: after the given name it is "Ann", after the family
		// name "Ann Lee", hence two announcements.
		QTest::newRow("both") << "Ann"
		                      << "Lee"
		                      << "Ann Lee" << QStringList{"Ann", "Ann Lee"};
		QTest::newRow("both empty keeps the cache") << ""
		                                            << ""
		                                            << "Old Name" << QStringList();
	}
	void fullNameRule() {
		QFETCH(QString, given);
		QFETCH(QString, family);
		QFETCH(QString, expected);
		QFETCH(QStringList, announced);
		const auto model = modelOf(makeContact("Old Name"));
		QCOMPARE(fullName(model), QString("Old Name"));
		QStringList names;
		// The model lives in the core thread and this object in the test thread. An automatic
		// connection would queue the calls for an event loop that does not run before the
		// comparison, and names would still be empty.
		connect(
		    model.get(), &FriendModel::fullNameChanged, this, [&](const QString &name) { names << name; },
		    Qt::DirectConnection);
		on(model, [&](FriendModel &m) {
			m.setGivenName(given);
			m.setFamilyName(family);
		});
		QCOMPARE(fullName(model), expected);
		QCOMPARE(names, announced);
		// The cache is never written to the contact.
		QCOMPARE(QString::fromStdString(model->getFriend()->getName()), QString("Old Name"));
	}

	void cardMadeOnFirstReadAndFallbackName() {
		auto named = makeContact("Zed");
		const auto model = modelOf(named);
		// Building the model alone makes no card. Reading the given name does, and the new card
		// takes its full name from the contact: "Zed" ends up as the FN line, with the CRLF ending
		// that vCard uses.
		QVERIFY(!named->getVcard());
		QCOMPARE(read<QString>(model, [](FriendModel &m) { return m.getGivenName(); }), QString());
		QVERIFY(named->getVcard());
		QCOMPARE(named->getVcard()->getFullName(), std::string("Zed"));
		QVERIFY(read<QString>(model, [](FriendModel &m) { return m.getVCardAsString(); }).contains("FN:Zed\r\n"));

		// Nothing to name it by: one space.
		QCOMPARE(fullName(modelOf(makeContact(""))), QString(" "));
		// The organisation stands in for a missing name.
		auto company = makeContact("");
		// Set before the model is built, so the name is there on the first read.
		company->setOrganization("Acme");
		QCOMPARE(fullName(modelOf(company)), QString("Acme"));
	}

	void firstAddressBecomesTheDefault() {
		const auto model = modelOf(makeContact("Ann"));
		// The spy connects directly, so it counts signals emitted in the core thread without an
		// event loop here.
		QSignalSpy changed(model.get(), &FriendModel::addressesChanged);
		on(model, [](FriendModel &m) { m.appendAddress(kestrova::Address::parse("sip:ann@example.org")); });
		QCOMPARE(read<QString>(model, [](FriendModel &m) { return m.getDefaultAddress(); }),
		         QString("sip:ann@example.org"));
		// The second address carries a display name, which is what tells it apart when the full
		// form of the default is read below.
		on(model, [](FriendModel &m) { m.appendAddress(kestrova::Address::parse("\"Ann\" <sip:ann@work.org>")); });
		QCOMPARE(read<QString>(model, [](FriendModel &m) { return m.getDefaultAddress(); }),
		         QString("sip:ann@example.org"));
		// One signal for each append, also for the second, which left the default as it was.
		QCOMPARE(changed.count(), 2);
		// Removing the default hands it to the first address left.
		on(model, [](FriendModel &m) { m.removeAddress(kestrova::Address::parse("sip:ann@example.org")); });
		QCOMPARE(read<QString>(model, [](FriendModel &m) { return m.getDefaultFullAddress(); }),
		         QString("\"Ann\" <sip:ann@work.org>"));
		// The null entry is skipped, and of the other just the number is read back, without its
		// "mobile" label: the result is the single string "+33 6".
		on(model, [](FriendModel &m) {
			m.resetPhoneNumbers({kestrova::Factory::get()->createFriendPhoneNumber("+33 6", "mobile"), nullptr});
		});
		QCOMPARE(model->getFriend()->getPhoneNumbers(), std::list<std::string>{"+33 6"});
	}

	void pictureDeletesOnlyAvatarFiles_data() {
		QTest::addColumn<QString>("previous"); // how the current photo names its file
		QTest::addColumn<bool>("deleted");
		QTest::newRow("avatar uri") << "avatar" << true;
		// Old and new photo name the same file, so deleting the old one would take away the
		// picture being set.
		QTest::newRow("the same uri again") << "same" << false;
		QTest::newRow("plain path outside") << "plain" << false;
		// The uri has the avatar prefix, yet its path resolves to a file beside the folder. A test
		// on the prefix alone would delete it.
		QTest::newRow("climbing out of the folder") << "dotdot" << false;
		// The link lies in the folder and its target outside; the row checks that the target
		// survives.
		QTest::newRow("link pointing out") << "link" << false;
	}
	void pictureDeletesOnlyAvatarFiles() {
		QFETCH(QString, previous);
		QFETCH(bool, deleted);
		// File names are appended straight to this path, so it has to end with a separator.
		const QString avatars = Paths::getAvatarsDirPath();
		const QString outside = mFixture->path("outside.png");
		QString file = avatars + "old.png";
		QString photo = "image://avatar/old.png";
		QString next = "image://avatar/new.png";
		if (previous == "same") next = photo;
		if (previous == "plain") file = photo = outside;
		if (previous == "dotdot") {
			file = avatars + "../outside.png";
			photo = "image://avatar/../outside.png";
		}
		// In the link row file is still old.png here; the branch below then points it at the
		// link's target, whose survival is what gets checked.
		touch(file);
		if (previous == "link") {
			touch(outside);
			// QFile::link fails when the name is taken, and a row that failed earlier returns
			// before its own tidying, so a leftover link goes first.
			QFile::remove(avatars + "link.png");
			QVERIFY(QFile::link(outside, avatars + "link.png"));
			file = outside;
			photo = "image://avatar/link.png";
		}
		auto contact = makeContact("Ann");
		contact->setPhoto(photo.toStdString());
		const auto model = modelOf(contact);
		QSignalSpy announced(model.get(), &FriendModel::pictureUriChanged);
		on(model, [&](FriendModel &m) { m.setPictureUri(next); });
		QCOMPARE(QFile::exists(file), !deleted);
		QCOMPARE(QString::fromStdString(contact->getPhoto()), next); // set whatever happened to the old one
		QCOMPARE(announced.count(), 1);
		// Removing link.png unlinks the link and not its target. Names that do not exist in a
		// given row are harmless here.
		for (const QString &left : {file, avatars + "old.png", avatars + "link.png"})
			QFile::remove(left);
	}

	void presenceNoteFollowsTheLocale_data() {
		QTest::addColumn<QString>("locale");
		QTest::addColumn<QString>("note");
		// The note is tagged "en" and the locale asks for French, so the text is empty; the
		// presence itself still arrives as Away.
		QTest::newRow("French of France, English note only") << "fr_FR"
		                                                     << "";
		QTest::newRow("English of the United States") << "en_US"
		                                              << "at lunch";
	}
	void presenceNoteFollowsTheLocale() {
		QFETCH(QString, locale);
		QFETCH(QString, note);
		const auto core = mFixture->core();
		auto contact = makeContact("Ann", "sip:ann@example.org");
		addToList(contact);
		const auto model = modelOf(contact, true);
		QList<QPair<KestrovaEnums::Presence, QString>> received;
		// Left as an automatic connection on purpose of thread: an emission in the core thread is
		// queued to this object's thread and delivered while the wait below runs the event loop,
		// so received is touched in one thread.
		connect(model.get(), &FriendModel::presenceReceived, this,
		        [&](KestrovaEnums::Presence presence, const QString &text) {
			        received.append({presence, text});
		        });
		// Set before the presence is published, because the note is chosen by locale when it
		// arrives, and left in place for the direct read at the end.
		QLocale::setDefault(QLocale(locale));
		runInCoreThread([&] {
			auto presence = core->createPresenceModel();
			// The activity has an empty description, so "at lunch" can come from nowhere but the
			// service's note.
			presence->setActivity(kestrova::PresenceActivity::Away, "");
			presence->getNthService(0)->addNote(core->createPresenceNote("at lunch", "en"));
			kestrova::sim::peer("sip:ann@example.org")->publishPresence(core, presence);
		});
		QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, waitLimit(5000));
		QCOMPARE(int(received.front().first), int(KestrovaEnums::Presence::Away));
		QCOMPARE(received.front().second, note);
		// getPresenceNote is static and takes the contact; read serves here just to run it in the
		// core thread.
		QCOMPARE(read<QString>(model, [&](FriendModel &) { return FriendModel::getPresenceNote(contact); }), note);
	}

	void identityUpdatesAndRemoval() {
		auto ann = makeContact("Ann", "sip:ann@example.org");
		const auto list = addToList(ann);
		// Another object for the same person, as a directory search gives.
		auto again = makeContact("Ann (directory)", "\"A\" <sip:ann@example.org;transport=tcp>");
		const auto first = modelOf(ann);
		const auto second = modelOf(again);
		QVERIFY(read<bool>(first, [&](FriendModel &m) { return m.isThisFriend(again); }));
		QVERIFY(!read<bool>(first, [](FriendModel &m) { return m.isThisFriend(makeContact("B", "sip:b@x.org")); }));
		// A contact without an address does not match one that has an address.
		QVERIFY(!read<bool>(modelOf(makeContact("No address")), [&](FriendModel &m) { return m.isThisFriend(again); }));

		const auto updates = SignalRecorder::inThreadOf(first.get());
		// The given name is written straight to Ann's card, past the model's setter, and the
		// signal carries the other object. The first model must therefore recognise its person by
		// address and then read its own contact again.
		runInCoreThread([&] {
			ann->createVcard("Ann");
			ann->getVcard()->setGivenName("Annie");
			emit CoreModel::getInstance()->friendUpdated(again);
		});
		// The full-name rule is the first receiver: its announcement reaches others first.
		QCOMPARE(updates->take(), (QStringList{"fullNameChanged", "givenNameChanged", "familyNameChanged",
		                                       "organizationChanged", "jobChanged", "pictureUriChanged", "updated"}));

		QSignalSpy firstRemoved(first.get(), &FriendModel::removed);
		QSignalSpy secondRemoved(second.get(), &FriendModel::removed);
		// Removing through the second model also makes the first one announce its removal, as both
		// stand for the same person.
		on(second, [](FriendModel &m) { m.remove(); });
		QCOMPARE(firstRemoved.count(), 1);
		QCOMPARE(secondRemoved.count(), 1);
		QVERIFY(list->getFriends().size() == 1);       // "again" was in no list: Ann stays stored
		on(first, [](FriendModel &m) { m.remove(); }); // already gone: nothing
		QCOMPARE(firstRemoved.count(), 1);

		// A removed model reads empty and changes nothing, but keeps its display name.
		QVERIFY(!first->getFriend());
		QCOMPARE(read<QString>(first, [](FriendModel &m) { return m.getGivenName() + m.getDefaultAddress(); }),
		         QString());
		// "Annie" comes from the update above: the card had that given name and no family name.
		QCOMPARE(fullName(first), QString("Annie"));
		// Recorded from after the removal, so the empty list shows that none of the three setters
		// signalled anything.
		const auto afterwards = SignalRecorder::inThreadOf(first.get());
		on(first, [](FriendModel &m) {
			m.setStarred(true);
			m.setGivenName("x");
			m.appendAddress(kestrova::Address::parse("sip:x@y.org"));
		});
		QCOMPARE(afterwards->take(), QStringList());
	}

	void removalFromTheAddressBookForNewContacts() {
		const auto core = mFixture->core();
		auto ann = makeContact("Ann", "sip:ann@example.org");
		const auto carddav = addToList(ann, "Team book");
		// The setting names the list by its display name, so "Team book" must match the name given
		// to addToList.
		runInCoreThread([&] {
			carddav->setType(kestrova::FriendList::Type::CardDAV);
			core->getConfig()->setString("ui", "friend_list_to_store_newly_created_contacts", "Team book");
		});
		auto recorder = std::make_shared<SyncRecorder>();
		carddav->addListener(recorder);
		const auto model = modelOf(ann);
		QSignalSpy removed(model.get(), &FriendModel::removed);
		on(model, [](FriendModel &m) { m.remove(); });
		QCOMPARE(removed.count(), 1);
		QVERIFY(carddav->getFriends().empty());
		QVERIFY(!ann->getFriendList());
		// Lets pending work run, so that the list's reports are in before they are compared.
		mFixture->pump();
		// Both reports, status 0 and then 1, found the list empty: the contact had left it before
		// the first one.
		QCOMPARE(recorder->statuses, (QStringList{"0 0", "1 0"}));
		carddav->removeListener(recorder);
	}

	void starredAndDevices() {
		auto ann = makeContact("Ann", "sip:ann@example.org");
		kestrova::sim::setFriendDevices(
		    ann, {std::make_shared<kestrova::FriendDevice>("Phone", kestrova::Address::parse("sip:ann@example.org"),
		                                                   kestrova::SecurityLevel::EndToEndEncrypted)});
		const auto model = modelOf(ann);
		QSignalSpy starred(model.get(), &FriendModel::starredChanged);
		on(model, [](FriendModel &m) {
			m.setStarred(true);
			m.setStarred(true); // no comparison: announced again
		});
		QCOMPARE(starred.count(), 2);
		QVERIFY(ann->getStarred());
		// The contact has a single device, and its level is the one reported for the contact.
		QCOMPARE(read<int>(model, [](FriendModel &m) { return int(m.getSecurityLevel()); }),
		         int(kestrova::SecurityLevel::EndToEndEncrypted));
		QCOMPARE(read<int>(model, [](FriendModel &m) { return int(m.getDevices().size()); }), 1);
	}
};

ORVELLE_TEST(FriendModelTest)
#include "FriendModelTest.moc"
