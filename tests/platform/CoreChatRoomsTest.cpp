// Chat rooms and conferences the stand-in core makes from parameters, and its search of rooms.
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

using namespace kestrova;

namespace {
// A null text becomes a null address, so a test can pass a list that has an entry but no address
// in it. The room calls treat that as a case apart from an empty list.
std::list<std::shared_ptr<Address>> addresses(std::initializer_list<const char *> texts) {
	std::list<std::shared_ptr<Address>> result;
	for (const char *text : texts)
		result.push_back(text ? Address::parse(text) : nullptr);
	return result;
}

// Chat has to be switched on here: parameters left as constructed are refused by createChatRoom,
// as roomsThatCannotBeMade checks.
std::shared_ptr<ConferenceParams> chatParams(ChatParams::Backend backend, bool group = false) {
	auto params = std::make_shared<ConferenceParams>();
	params->enableChat(true);
	params->enableGroup(group);
	params->getChatParams()->setBackend(backend);
	return params;
}
} // namespace

class CoreChatRoomsTest : public QObject {
	Q_OBJECT
	std::unique_ptr<QTemporaryDir> mDir;
	std::shared_ptr<Core> mCore;

	// Ann's account, the default one; with a conference factory unless told otherwise.
	std::shared_ptr<Account> addAnn(bool conferenceFactory = true) {
		auto params = mCore->createAccountParams();
		params->setIdentityAddress(Address::parse("\"Ann\" <sip:ann@example.org>"));
		// Leaving the factory out gives an account that can make basic rooms but no hosted ones.
		if (conferenceFactory) params->setConferenceFactoryUri("sip:factory@conference.example.org");
		auto account = mCore->createAccount(params);
		mCore->addAccount(account);
		mCore->setDefaultAccount(account);
		mCore->iterate();
		return account;
	}

private slots:
	void init() {
		// The simulation is set through free functions and not through the core, so a new core
		// alone would not undo what an earlier test set there.
		sim::reset();
		sim::setRegistrar("example.org", {});
		mDir = std::make_unique<QTemporaryDir>(); // a configuration of its own: no account yet
		mCore = Factory::get()->createCore(mDir->filePath("rc").toStdString(), "", nullptr);
		mCore->start();
		mCore->iterate();
	}
	void cleanup() {
		// The directory outlives the core: mDir is replaced by the next init(), so the core still
		// has its configuration's folder while it stops.
		mCore->stop();
		mCore.reset();
	}

	void roomsThatCannotBeMade() {
		// These arguments are good ones, and roomsAreMadeAndFound succeeds with the like; what is
		// missing here is an account.
		QVERIFY(!mCore->createChatRoom(chatParams(ChatParams::Backend::Basic), addresses({"sip:bob@remote.org"})));
		// From here on there is an account, so the refusals below come from the arguments or from
		// the missing factory.
		addAnn(false);
		QVERIFY(!mCore->createChatRoom(nullptr, addresses({"sip:bob@remote.org"})));
		QVERIFY(!mCore->createChatRoom(std::make_shared<ConferenceParams>(), addresses({"sip:bob@remote.org"})));
		// A basic room takes exactly one peer: an empty list, a null entry and two addresses are
		// each refused.
		QVERIFY(!mCore->createChatRoom(chatParams(ChatParams::Backend::Basic), addresses({})));
		QVERIFY(!mCore->createChatRoom(chatParams(ChatParams::Backend::Basic), addresses({nullptr})));
		QVERIFY(!mCore->createChatRoom(chatParams(ChatParams::Backend::Basic),
		                               addresses({"sip:bob@remote.org", "sip:carol@remote.org"})));
		// Hosted rooms need the account's conference factory.
		QVERIFY(
		    !mCore->createChatRoom(chatParams(ChatParams::Backend::Hosted), addresses({"sip:bob@remote.org"})));
		// A refusal returns null and also leaves no half-made room behind in the core's list.
		QVERIFY(mCore->getChatRooms().empty());
	}

	void roomsAreMadeAndFound() {
		addAnn();
		const auto basic =
		    mCore->createChatRoom(chatParams(ChatParams::Backend::Basic), addresses({"\"B\" <sip:bob@remote.org>"}));
		QVERIFY(basic);
		QCOMPARE(basic->getPeerAddress()->asStringUriOnly(), std::string("sip:bob@remote.org"));
		// The account's identity has the display name "Ann", and the room's local address comes
		// back without it.
		QCOMPARE(basic->getLocalAddress()->asString(), std::string("sip:ann@example.org"));
		const auto hosted = mCore->createChatRoom(chatParams(ChatParams::Backend::Hosted, true),
		                                          addresses({"sip:bob@remote.org", "sip:carol@remote.org"}));
		QVERIFY(hosted);
		// A hosted room is addressed at the domain of the account's factory, not at that of a
		// participant.
		QCOMPARE(hosted->getPeerAddress()->getDomain(), std::string("conference.example.org"));
		QCOMPARE(hosted->getParticipants().size(), size_t(2));
		mCore->iterate();

		const auto ann = Address::parse("sip:ann@example.org");
		QCOMPARE(mCore->searchChatRoom(chatParams(ChatParams::Backend::Basic), ann, nullptr,
		                               addresses({"sip:bob@remote.org"})),
		         basic);
		// Just the backend differs from the search above. The hosted room does not match either,
		// because it has carol as well as bob.
		QVERIFY(!mCore->searchChatRoom(chatParams(ChatParams::Backend::Hosted), ann, nullptr,
		                               addresses({"sip:bob@remote.org"})));
		// Participants in another order are the same room; null parameters match any kind.
		QCOMPARE(
		    mCore->searchChatRoom(nullptr, nullptr, nullptr, addresses({"sip:carol@remote.org", "sip:bob@remote.org"})),
		    hosted);
		QCOMPARE(mCore->searchChatRoom(nullptr, ann, basic->getPeerAddress(), addresses({"sip:bob@remote.org"})),
		         basic);
		// Null parameters or addresses leave a criterion open, but a null participant makes the
		// search find nothing.
		QVERIFY(!mCore->searchChatRoom(nullptr, ann, nullptr, addresses({nullptr})));
		// Bob's room exists but is ann's, so another local address must not find it.
		QVERIFY(!mCore->searchChatRoom(nullptr, Address::parse("sip:zoe@example.org"), nullptr,
		                               addresses({"sip:bob@remote.org"})));
	}

	void conferencesCallTheirParticipants() {
		QVERIFY(!mCore->createConferenceWithParams(nullptr));
		QVERIFY(!mCore->createConferenceWithParams(std::make_shared<ConferenceParams>())); // no account
		addAnn();
		// Null gives fresh parameters; given a conference, the same call returns that conference's
		// settings, which the subject below shows.
		auto params = mCore->createConferenceParams(nullptr);
		params->setSubject("Standup");
		params->enableChat(true);
		const auto conference = mCore->createConferenceWithParams(params);
		QVERIFY(conference);
		QVERIFY(conference->getChatRoom());
		QCOMPARE(mCore->createConferenceParams(conference)->getSubject(), std::string("Standup"));

		// A null address or an empty list: nobody is invited.
		QCOMPARE(conference->inviteParticipants(addresses({"sip:bob@remote.org", nullptr}), nullptr), -1);
		QCOMPARE(conference->inviteParticipants(addresses({}), nullptr), -1);
		// One null entry spoils the whole list: bob's address was good, and still he was not
		// called.
		QCOMPARE(mCore->getCallsNb(), 0);
		QCOMPARE(conference->inviteParticipants(addresses({"sip:bob@remote.org", "sip:carol@remote.org"}), nullptr), 0);
		// Each invited participant gets a call of their own, tied to the conference: two
		// addresses, two calls.
		QCOMPARE(mCore->getCallsNb(), 2);
		for (const auto &call : mCore->getCalls())
			QCOMPARE(call->getConference(), conference);
		QCOMPARE(conference->getParticipantList().size(), size_t(2));
	}

	void limeFollowsTheEngineAndTheSwitch() {
		QVERIFY(mCore->limeX3DhEnabled());
		mCore->enableLimeX3Dh(false);
		QVERIFY(!mCore->limeX3DhEnabled());
		mCore->enableLimeX3Dh(true);
		// The switch is on again at this point, so the engine alone accounts for the "off" that
		// follows. Both must be on.
		sim::setLimeAvailable(false);
		QVERIFY(!mCore->limeX3DhEnabled());
	}
};

ORVELLE_TEST(CoreChatRoomsTest)
#include "CoreChatRoomsTest.moc"
