// A message's words are its sender's: three cores of the process (ann, bob, carol) in a
// one-to-one and a group room; nobody but the sender can build an edit of a message, and an edit
// that comes from anybody else changes no copy, also after the cores restart.
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

using namespace kestrova;
using platform_test::LogRecorder;

namespace {
const char *const Ann = "sip:ann@example.org";
const char *const Bob = "sip:bob@example.org";
const char *const Carol = "sip:carol@example.org";
const char *const FactoryUri = "sip:factory@conference.example.org";

std::shared_ptr<ConferenceParams> roomParams(bool group) {
	auto params = std::make_shared<ConferenceParams>();
	params->enableChat(true);
	params->enableGroup(group);
	params->getChatParams()->deactivateEphemeral();
	params->getChatParams()->setBackend(group ? ChatParams::Backend::Hosted : ChatParams::Backend::Basic);
	if (group) params->setSubject("Team");
	return params;
}

// What the user sees of a message: its text, and whether it is marked edited and outgoing.
QString shown(const std::shared_ptr<const ChatMessage> &message) {
	if (!message) return "none";
	return QString::fromStdString(message->getUtf8Text()) + (message->isEdited() ? " (edited)" : "") +
	       (message->isOutgoing() ? " >" : " <");
}
} // namespace

class CoreChatEditsTest : public QObject {
	Q_OBJECT
	platform_test::NamedCores mCores;

	std::shared_ptr<Core> core(const QString &name) {
		return mCores[name];
	}
	void pump() {
		mCores.pump();
	}
	// The newest message of the core's only room.
	std::shared_ptr<ChatMessage> last(const QString &name) {
		const auto rooms = core(name)->getChatRooms();
		return rooms.empty() ? nullptr : rooms.front()->getLastMessageInHistory();
	}
	std::shared_ptr<ChatRoom> room(const QString &name) {
		const auto rooms = core(name)->getChatRooms();
		return rooms.empty() ? nullptr : rooms.front();
	}
	// Who writes to whom: the one-to-one room ann–bob, or ann's group room with bob and carol.
	std::shared_ptr<ChatMessage> sendInRoom(bool group, const QString &sender, const std::string &text) {
		if (!room("ann")) {
			std::list<std::shared_ptr<Address>> members{Address::parse(Bob)};
			if (group) members.push_back(Address::parse(Carol));
			core("ann")->createChatRoom(roomParams(group), members);
			// Bob's copy of a one-to-one room is the one he makes; a group's server makes his.
			if (!group) core("bob")->createChatRoom(roomParams(false), {Address::parse(Ann)});
			pump();
		}
		auto message = room(sender)->createMessageFromUtf8(text);
		message->send();
		pump();
		return message;
	}

private slots:
	void init() {
		sim::reset();
		mCores.start("ann", Ann, FactoryUri);
		mCores.start("bob", Bob, FactoryUri);
		mCores.start("carol", Carol, FactoryUri);
	}
	void cleanup() {
		mCores.clear();
	}

	// Guards against a participant rewriting another's message: neither by an edit his core
	// builds nor by one that reaches the others' cores in his name.
	void onlyTheSenderEdits_data() {
		QTest::addColumn<bool>("group");
		QTest::addColumn<QString>("sender");   // who wrote the message
		QTest::addColumn<QString>("stranger"); // who tries to edit it
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("forgery");
		QTest::addColumn<QString>("as"); // the sender the edit names, when not the stranger's own address
		QTest::newRow("one-to-one: bob edits ann's words") << false << "ann"
		                                                   << "bob"
		                                                   << "I will pay 100"
		                                                   << "I will pay 10000" << QString();
		// The sender's name in another form is somebody else.
		QTest::newRow("one-to-one: bob edits ann's words, with her display name")
		    << false << "ann"
		    << "bob"
		    << "I will pay 100"
		    << "I will pay 10000" << "\"ann\" <sip:bob@example.org>";
		QTest::newRow("one-to-one: in ann's name on another port")
		    << false << "ann"
		    << "bob"
		    << "I will pay 100"
		    << "I will pay 10000" << "sip:ann@example.org:5070";
		QTest::newRow("one-to-one: in ann's name in capitals") << false << "ann"
		                                                       << "bob"
		                                                       << "I will pay 100"
		                                                       << "I will pay 10000" << "sip:Ann@example.org";
		QTest::newRow("group: in bob's name on another port")
		    << true << "bob"
		    << "carol"
		    << "meet at 9"
		    << "meeting cancelled" << "sip:bob@example.org:5070";
		QTest::newRow("group: carol, with bob's display name")
		    << true << "bob"
		    << "carol"
		    << "meet at 9"
		    << "meeting cancelled" << "\"bob\" <sip:carol@example.org>";
		QTest::newRow("one-to-one: ann edits bob's words") << false << "bob"
		                                                   << "ann"
		                                                   << "yes, I will come"
		                                                   << "no, I will not come" << QString();
		QTest::newRow("group: carol edits bob's words") << true << "bob"
		                                                << "carol"
		                                                << "meet at 9"
		                                                << "meeting cancelled" << QString();
		QTest::newRow("group: ann, the room's admin, edits bob's words") << true << "bob"
		                                                                 << "ann"
		                                                                 << "meet at 9"
		                                                                 << "meeting cancelled" << QString();
	}
	void onlyTheSenderEdits() {
		QFETCH(bool, group);
		QFETCH(QString, sender);
		QFETCH(QString, stranger);
		QFETCH(QString, text);
		QFETCH(QString, forgery);
		QFETCH(QString, as);
		const auto original = sendInRoom(group, sender, text.toStdString());
		const QStringList members = group ? QStringList{"ann", "bob", "carol"} : QStringList{"ann", "bob"};
		QStringList before;
		for (const QString &member : members)
			before << shown(last(member));
		QCOMPARE(before.filter(text).size(), members.size());

		// The stranger's core builds no edit of its copy.
		const auto theirs = last(stranger);
		QCOMPARE(theirs->getMessageId(), original->getMessageId());
		QVERIFY(!room(stranger)->createReplacesMessage(theirs));

		// An edit that reaches each other core in the stranger's name changes nothing there.
		const auto log = std::make_shared<LogRecorder>();
		LoggingService::get()->addListener(log);
		const std::string from =
		    !as.isEmpty() ? as.toStdString()
		                  : core(stranger)->getDefaultAccount()->getParams()->getIdentityAddress()->asStringUriOnly();
		const std::string conference = group ? room("ann")->getPeerAddress()->asStringUriOnly() : std::string();
		for (const QString &member : members) {
			if (member == stranger) continue;
			const std::string to =
			    core(member)->getDefaultAccount()->getParams()->getIdentityAddress()->asStringUriOnly();
			sim::receiveMessages(core(member),
			                     {{from, to, forgery.toStdString(), false, original->getMessageId(), conference}});
		}
		pump();
		LoggingService::get()->removeListener(log);
		QStringList after;
		for (const QString &member : members)
			after << shown(last(member));
		QCOMPARE(after, before);
		// An edit in a name no room of theirs knows finds nothing to change, and says nothing.
		const qsizetype dropped = log->all().filter("dropped: only its sender changes a message").size();
		QVERIFY2(as.isEmpty() ? dropped == members.size() - 1 : dropped <= members.size() - 1,
		         qPrintable(log->all().join('\n')));
		mCores.restartAll();
		after.clear();
		for (const QString &member : members)
			after << shown(last(member));
		QCOMPARE(after, before);
		// What they keep on disk holds the words as written, and nothing of the forgery.
		QCOMPARE(platform_test::filesHolding(mCores.root(), text.toUtf8()).size(), members.size());
		QCOMPARE(platform_test::filesHolding(mCores.root(), forgery.toUtf8()), QStringList());

		// The sender's own edit reaches every copy.
		const auto own = room(sender)->createReplacesMessage(last(sender));
		QVERIFY(own);
		own->addUtf8TextContent("corrected");
		own->send();
		pump();
		for (const QString &member : members)
			QCOMPARE(QString::fromStdString(last(member)->getUtf8Text()), QString("corrected"));
	}

	// Guards against an edit built of a message that cannot be edited.
	void editsAreBuiltOfEditableMessagesOnly_data() {
		QTest::addColumn<QString>("kind");
		QTest::addColumn<bool>("built");
		QTest::newRow("own, delivered") << "delivered" << true;
		QTest::newRow("received") << "received" << false;
		QTest::newRow("own, retracted") << "retracted" << false;
		QTest::newRow("own, not delivered") << "not delivered" << false;
		QTest::newRow("own, of another room") << "other room" << false;
		QTest::newRow("none") << "none" << false;
	}
	void editsAreBuiltOfEditableMessagesOnly() {
		QFETCH(QString, kind);
		QFETCH(bool, built);
		auto message = kind == "none" ? nullptr : sendInRoom(false, kind == "received" ? "bob" : "ann", "hi");
		if (kind == "received") message = last("ann");
		if (kind == "retracted") {
			room("ann")->retractMessage(message);
			pump();
		}
		auto target = room("ann");
		if (kind == "not delivered") {
			target = core("ann")->createChatRoom(roomParams(false), {Address::parse("sip:nobody@nowhere.org")});
			message = target->createMessageFromUtf8("anyone?");
			message->send();
			pump();
			QCOMPARE(message->getState(), ChatMessage::State::NotDelivered);
		}
		if (kind == "other room") target = core("ann")->createChatRoom(roomParams(false), {Address::parse(Carol)});
		QCOMPARE(target->createReplacesMessage(message) != nullptr, built);
	}
};

ORVELLE_TEST(CoreChatEditsTest)
#include "CoreChatEditsTest.moc"
