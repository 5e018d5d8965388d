// Chat rooms through ToolModel against a started driver: the one-to-one room's kind from the
// account's mode and the remote domain, and finding or creating the rooms of an address, of a
// call, of a conference call and of a group.
#include "BusTestSupport.h"

#include "app/utils/Utils.h"
#include "model/call/CallModel.h"
#include "model/tool/ToolModel.h"

#include <kestrova/conference_params.h>

using namespace orvelle::test;
using Backend = kestrova::ChatParams::Backend;
using Level = kestrova::Conference::SecurityLevel;

namespace {
// Keeps the order in which the room reports its participants, so comparisons with a QStringList
// below check the order as well as the members.
QStringList participantsOf(const std::shared_ptr<kestrova::ChatRoom> &room) {
	QStringList result;
	for (const auto &participant : room->getParticipants())
		result << uri(participant->getAddress());
	return result;
}

// Filled by position, as in {secure, limeServer, conferenceFactory}: reordering the three bools
// would still compile but change what each test sets up. {true} sets only the first and keeps the
// other two on.
struct AccountSetup {
	bool secure = false; // instant messages must be encrypted
	bool limeServer = true;
	bool conferenceFactory = true;
};

// The returned object can be changed by what it is passed to: lookupChatForAddress rewrites it.
// Tests that look at it afterwards keep their own pointer.
std::shared_ptr<kestrova::Address> address(const char *text) {
	return kestrova::Address::parse(text);
}
} // namespace

class ToolModelChatsTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	DriverFixture &fixture() {
		return *mFixture;
	}
	// Ann's account at example.org, the default one, registered.
	std::shared_ptr<kestrova::Account> addAnn(const AccountSetup &setup = {}) {
		const auto core = fixture().core();
		std::shared_ptr<kestrova::Account> account;
		// The account is built, added and made default in one pass of the core thread. Tests that
		// pass no call to ToolModel depend on the default account set here.
		runInCoreThread([&] {
			auto params = core->createAccountParams();
			params->setIdentityAddress(kestrova::Address::parse("\"Ann\" <sip:ann@example.org>"));
			params->setInstantMessagingEncryptionMandatory(setup.secure);
			// When the flag is off the URL is left unset, which is how a row gets an account
			// without a LIME server. The factory below works the same way.
			if (setup.limeServer) params->setLimeServerUrl("https://lime.example.org");
			if (setup.conferenceFactory) params->setConferenceFactoryUri("sip:chat@conference.example.org");
			account = core->createAccount(params);
			core->addAccount(account);
			core->setDefaultAccount(account);
		});
		// Lets the registration started by adding the account go through before a test uses it.
		fixture().pump();
		return account;
	}
	// The model is made in the core thread. A null call is accepted and gives a model without a
	// call, which missingCallOrAddressIsRefused needs.
	std::shared_ptr<CallModel> callModel(const std::shared_ptr<kestrova::Call> &call) {
		std::shared_ptr<CallModel> model;
		runInCoreThread([&] { model = Utils::makeQObject_ptr<CallModel>(call); });
		return model;
	}
	// As the call's mirror lets its model go: the call holds its listener until told otherwise.
	void release(std::shared_ptr<CallModel> &model) {
		// Takes the pointer by reference, so the caller's copy is null afterwards. The signal has
		// to come before the reset, while there is still a model to emit it.
		runInCoreThread([&] {
			if (model) emit model->removeListener();
			model.reset();
		});
		syncCoreThread();
	}
	// The call comes from a simulated peer; the optional display name in the text belongs to the
	// caller's address.
	std::shared_ptr<kestrova::Call> incomingCall(const char *from) {
		std::shared_ptr<kestrova::Call> call;
		runInCoreThread([&] { call = kestrova::sim::peer(from)->call(fixture().core(), "sip:ann@example.org"); });
		return call;
	}

private slots:
	void init() {
		// Qt runs this before each test function and each data row, so accounts, rooms and
		// settings do not carry over from one row to the next.
		mFixture = std::make_unique<DriverFixture>();
		fixture().start();
		kestrova::sim::setRegistrar("example.org", {});
		fixture().config()->setString("app", "default_domain", "example.org");
	}
	void cleanup() {
		// Dropped here and not left to the next init(), where the new fixture would be built
		// before the assignment destroyed the old one.
		mFixture.reset();
	}

	void chatMode_data() {
		QTest::addColumn<bool>("secure");
		QTest::addColumn<QString>("defaultDomain");
		QTest::addColumn<QString>("remote");
		QTest::addColumn<bool>("limeServer");
		QTest::addColumn<bool>("conferenceFactory");
		QTest::addColumn<bool>("limeInCore");
		QTest::addColumn<int>("backend"); // 0: no room may be made
		// Read only when backend is not 0, since chatMode() returns early for the rows without a
		// room.
		QTest::addColumn<int>("level");

		const QString own = "sip:bob@example.org";
		const QString other = "sip:bob@remote.org";
		// The five secure rows turn on one question: whether the remote's domain equals the
		// default domain. The interop rows after them turn on LIME instead.
		QTest::newRow("secure, domains match") << true << "example.org" << own << true << true << true << 2 << 2;
		QTest::newRow("secure, remote of another domain")
		    << true << "example.org" << other << true << true << true << 0 << 0;
		QTest::newRow("secure, default domain is another")
		    << true << "other.org" << own << true << true << true << 0 << 0;
		// The domains are compared letter for letter: "Example.org" does not match example.org,
		// and no room may be made.
		QTest::newRow("secure, default domain in other letters")
		    << true << "Example.org" << own << true << true << true << 0 << 0;
		// With LIME server, conference factory and the core's LIME all off, the result is still 2
		// and 2, so in secure mode the matching domain is enough.
		QTest::newRow("secure, no LIME needed") << true << "example.org" << own << false << false << false << 2 << 2;
		// This row and the next two each take away one of the three conditions for encryption. One
		// missing is enough to fall back to backend 1 and level 0.
		QTest::newRow("interop without LIME server")
		    << false << "example.org" << own << false << true << true << 1 << 0;
		QTest::newRow("interop without conference factory")
		    << false << "example.org" << own << true << false << true << 1 << 0;
		QTest::newRow("interop, LIME off in the core")
		    << false << "example.org" << own << true << true << false << 1 << 0;
		QTest::newRow("interop with LIME") << false << "example.org" << own << true << true << true << 2 << 2;
		// Unlike the secure row with the same remote, this one gets a room: outside secure mode
		// the domain plays no part.
		QTest::newRow("interop with LIME, any domain")
		    << false << "example.org" << other << true << true << true << 2 << 2;
	}
	void chatMode() {
		QFETCH(bool, secure);
		QFETCH(QString, defaultDomain);
		QFETCH(QString, remote);
		QFETCH(bool, limeServer);
		QFETCH(bool, conferenceFactory);
		QFETCH(bool, limeInCore);
		QFETCH(int, backend);
		QFETCH(int, level);
		// Replaces the value that init() wrote, before the parameters are asked for.
		fixture().config()->setString("app", "default_domain", defaultDomain.toStdString());
		const auto core = fixture().core();
		runInCoreThread([&] { core->enableLimeX3Dh(limeInCore); });
		const auto ann = addAnn({secure, limeServer, conferenceFactory});
		// With no call to take an account from, the default account is used, which the last check
		// of this test confirms.
		const auto params = inCore<std::shared_ptr<kestrova::ConferenceParams>>(
		    [&] { return ToolModel::getChatRoomParams(nullptr, kestrova::Address::parse(remote.toStdString())); });
		// A null result is the expected answer here, and the checks below would dereference it.
		if (backend == 0) {
			QVERIFY(!params);
			return;
		}
		QVERIFY(params);
		// Compared as int because the data columns hold plain numbers.
		QCOMPARE(int(params->getChatParams()->getBackend()), backend);
		QCOMPARE(int(params->getSecurityLevel()), level);
		QVERIFY(params->chatEnabled());
		QVERIFY(!params->isGroupEnabled());
		QVERIFY(!params->audioEnabled());
		QVERIFY(!params->videoEnabled());
		QVERIFY(!params->getChatParams()->ephemeralEnabled());
		// A one-to-one room has no title of its own, yet the parameters carry this fixed subject.
		QCOMPARE(params->getSubject(), std::string("Dummy subject"));
		QCOMPARE(params->getAccount(), ann);
	}

	// Two ways to get no parameters: first no account exists at all, then a secure account is
	// there but the address is null.
	void paramsWithoutCallOrAddress() {
		MessageCapture capture;
		const auto none = [] {
			return inCore<std::shared_ptr<kestrova::ConferenceParams>>(
			    [] { return ToolModel::getChatRoomParams(nullptr, nullptr); });
		};
		QVERIFY(!none());
		QCOMPARE(capture.count(QtWarningMsg, "failed to get account, return"), 1);
		// The default account, and no domain to match.
		addAnn({true});
		QVERIFY(!none());
	}

	void roomOfAnAddress() {
		addAnn();
		const auto core = fixture().core();
		// With LIME off in the core, the rooms made below are of the basic kind, as in the
		// matching row of chatMode_data().
		runInCoreThread([&] { core->enableLimeX3Dh(false); });
		MessageCapture capture;
		// Carries both a transport and a gr parameter, to show that the lookup strips gr and
		// leaves transport.
		auto bob = address("\"Bob\" <sip:bob@remote.org;transport=tcp;gr=urn:uuid:1>");
		QVERIFY(!inCore<std::shared_ptr<kestrova::ChatRoom>>([&] { return ToolModel::lookupChatForAddress(bob); }));
		QCOMPARE(uri(bob), "sip:bob@remote.org;transport=tcp"); // cleaned in place
		QCOMPARE(capture.count(QtInfoMsg, "Did not find existing chat"), 1);

		auto carol = address("sip:carol@remote.org;gr=urn:uuid:2");
		const auto room =
		    inCore<std::shared_ptr<kestrova::ChatRoom>>([&] { return ToolModel::createChatForAddress(carol); });
		QVERIFY(room);
		// Has to be checked before the lookup below, which cleans the address it is given.
		QCOMPARE(uri(carol), "sip:carol@remote.org;gr=urn:uuid:2"); // left as it was
		QCOMPARE(participantsOf(room), QStringList{"sip:carol@remote.org;gr=urn:uuid:2"});
		QCOMPARE(room->getCurrentParams()->getChatParams()->getBackend(), Backend::Basic);
		QCOMPARE(uri(room->getLocalAddress()), "sip:ann@example.org");
		// Creating a room for an address also records it in CoreModel; roomOfACall() shows that
		// creating one for a call does not.
		QCOMPARE(inCore<std::shared_ptr<kestrova::ChatRoom>>(
		             [] { return CoreModel::getInstance()->getLastCreatedChatRoom(); }),
		         room);
		// The room was created with the gr parameter, and the lookup still finds it.
		QCOMPARE(inCore<std::shared_ptr<kestrova::ChatRoom>>([&] { return ToolModel::lookupChatForAddress(carol); }),
		         room);
		QCOMPARE(capture.count(QtInfoMsg, "Found existing chat"), 1);
	}

	// The core is never asked with parameters that say no room may be made.
	void roomOfAnAddressThatMayNotChat() {
		// Secure mode with a remote at remote.org while the default domain is example.org, so
		// there are no parameters for this pair.
		addAnn({true});
		MessageCapture capture;
		auto bob = address("sip:bob@remote.org");
		QVERIFY(!inCore<std::shared_ptr<kestrova::ChatRoom>>([&] { return ToolModel::lookupChatForAddress(bob); }));
		QCOMPARE(capture.count(QtInfoMsg, "Looking for chat"), 0);
		QVERIFY(!inCore<std::shared_ptr<kestrova::ChatRoom>>([&] { return ToolModel::createChatForAddress(bob); }));
		QCOMPARE(capture.count(QtWarningMsg, "failed to create chatroom params for address sip:bob@remote.org"), 1);
		// Neither the lookup nor the refused creation left a room behind in the core.
		QVERIFY(fixture().core()->getChatRooms().empty());
	}

	void roomOfACall() {
		addAnn();
		runInCoreThread([&] { fixture().core()->enableLimeX3Dh(false); });
		auto model = callModel(incomingCall("\"Bob\" <sip:bob@remote.org>"));
		// Run before and after the creation: first it must find nothing, then the very room that
		// was created.
		const auto lookup = [&] {
			return inCore<std::shared_ptr<kestrova::ChatRoom>>([&] { return ToolModel::lookupCurrentCallChat(model); });
		};
		QVERIFY(!lookup());
		const auto room =
		    inCore<std::shared_ptr<kestrova::ChatRoom>>([&] { return ToolModel::createCurrentCallChat(model); });
		QVERIFY(room);
		QCOMPARE(participantsOf(room), QStringList{"sip:bob@remote.org"});
		QCOMPARE(lookup(), room);
		// Created for a call: not the driver's last created room.
		QVERIFY(!inCore<std::shared_ptr<kestrova::ChatRoom>>(
		    [] { return CoreModel::getInstance()->getLastCreatedChatRoom(); }));
		release(model);
	}

	void roomOfAConferenceCall() {
		addAnn();
		// Makes one call for each address given, both belonging to the same conference, so either
		// call would lead to it.
		runInCoreThread([&] { ToolModel::createGroupCall("Standup", {"sip:bob@remote.org", "sip:carol@remote.org"}); });
		const auto calls =
		    inCore<std::list<std::shared_ptr<kestrova::Call>>>([&] { return fixture().core()->getCalls(); });
		QCOMPARE(calls.size(), size_t(2));
		const auto conference = calls.front()->getConference();
		QVERIFY(conference);
		conference->join(nullptr); // joined without an address
		auto model = callModel(calls.front());
		// For a call in a conference the lookup answers with the conference's own chat room.
		QCOMPARE(inCore<std::shared_ptr<kestrova::ChatRoom>>([&] { return ToolModel::lookupCurrentCallChat(model); }),
		         conference->getChatRoom());
		const auto room =
		    inCore<std::shared_ptr<kestrova::ChatRoom>>([&] { return ToolModel::createCurrentCallChat(model); });
		QVERIFY(room);
		// Both remote members are in the room, in the order they were invited, and Ann is not
		// listed among them.
		QCOMPARE(participantsOf(room), (QStringList{"sip:bob@remote.org", "sip:carol@remote.org"}));
		release(model);
	}

	void groupRoom() {
		addAnn({false, false, true}); // interop, no LIME: group rooms are end to end all the same
		const auto room = inCore<std::shared_ptr<kestrova::ChatRoom>>([] {
			// The null entry in the middle is skipped: three addresses go in and two participants
			// come out.
			return ToolModel::createGroupChatRoom(
			    "Team", {address("sip:bob@remote.org"), nullptr, address("sip:carol@remote.org")});
		});
		QVERIFY(room);
		const auto params = room->getCurrentParams();
		QVERIFY(params->isGroupEnabled());
		QCOMPARE(params->getChatParams()->getBackend(), Backend::Hosted);
		QCOMPARE(params->getSecurityLevel(), Level::EndToEnd);
		QVERIFY(!params->getChatParams()->ephemeralEnabled());
		QCOMPARE(room->getSubject(), std::string("Team"));
		QCOMPARE(participantsOf(room), (QStringList{"sip:bob@remote.org", "sip:carol@remote.org"}));
		QCOMPARE(inCore<std::shared_ptr<kestrova::ChatRoom>>(
		             [] { return CoreModel::getInstance()->getLastCreatedChatRoom(); }),
		         room);
	}

	void groupRoomThatCannotBeMade() {
		addAnn({false, true, false}); // no conference factory to host it
		// A room is put there first; otherwise the null found at the end could just mean that
		// nothing had ever been recorded.
		runInCoreThread(
		    [] { CoreModel::getInstance()->setLastCreatedChatRoom(std::make_shared<kestrova::ChatRoom>()); });
		MessageCapture capture;
		QVERIFY(!inCore<std::shared_ptr<kestrova::ChatRoom>>(
		    [] { return ToolModel::createGroupChatRoom("Team", {address("sip:bob@remote.org")}); }));
		QCOMPARE(capture.count(QtWarningMsg, "[ToolModel] Failed to create group chat"), 1);
		// Replaced even by the failure.
		QVERIFY(!inCore<std::shared_ptr<kestrova::ChatRoom>>(
		    [] { return CoreModel::getInstance()->getLastCreatedChatRoom(); }));
	}

	void missingCallOrAddressIsRefused() {
		addAnn();
		MessageCapture capture;
		// Made after the capture starts, so building a model without a call must not log a warning
		// either.
		auto empty = callModel(nullptr);
		QVERIFY(!inCore<std::shared_ptr<kestrova::ChatRoom>>([] { return ToolModel::lookupCurrentCallChat(nullptr); }));
		QVERIFY(!inCore<std::shared_ptr<kestrova::ChatRoom>>([&] { return ToolModel::createCurrentCallChat(empty); }));
		QVERIFY(!inCore<std::shared_ptr<kestrova::ChatRoom>>([] { return ToolModel::lookupChatForAddress(nullptr); }));
		QVERIFY(!inCore<std::shared_ptr<kestrova::ChatRoom>>([] { return ToolModel::createChatForAddress(nullptr); }));
		// One warning for each of the four refusals. The count takes in all warnings, so an extra
		// one from elsewhere fails the test too.
		QCOMPARE(capture.messages(QtWarningMsg).size(), 4);
		release(empty);
	}
};

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included after the class for
// its meta-object code to be built.
ORVELLE_TEST(ToolModelChatsTest)
#include "ToolModelChatsTest.moc"
