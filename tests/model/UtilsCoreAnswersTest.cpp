// The utility singleton's functions that the running core answers: addresses (display names,
// interpretation, local accounts, own addresses) as asynchronous answers, and calls and group
// calls with the toasts they come back with.
#include "BusTestSupport.h"
#include "ToastWindow.h"

#include "app/utils/Utils.h"
#include "core/account/AccountGui.h"
#include "core/setting/SettingsCore.h"
#include "model/tool/ToolModel.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <kestrova/friend.h>
#include <kestrova/sim.h>
#include <thread>

using namespace orvelle::test;

namespace {
using Answer = std::unique_ptr<VariantObject>;

// Waits until the answer's pending requests have come back.
void settle() {
	// A request may queue further work when it runs, so the core thread is synced twice. Tests
	// that compare a value right after settle() rest on both passes.
	syncCoreThread();
	syncCoreThread();
}
} // namespace

// Most tests follow one path: start the fixture, add an account, hold the returned object in an
// Answer, read the value it has at once, then read it again after settle(), when the core thread
// has replied. The App singleton and the simulated registrar are shared state, so init() sets them
// before a test or data row and cleanup() puts the App's part back.
class UtilsCoreAnswersTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	// Usable between init() and cleanup(); outside them mFixture is null.
	DriverFixture &fixture() {
		return *mFixture;
	}

private slots:
	// Sets the started flag but does not start the core: a test that needs it running calls
	// fixture().start() itself, and callWithoutADriver() leaves that out on purpose.
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		setRegistrar(kestrova::sim::Registrar::Mode::Accept);
		App::getInstance()->setCoreStarted(true);
	}
	void cleanup() {
		// The App outlives the fixture, so its flag and settings are reset by hand, before the
		// fixture goes. Qt Test also runs this after a failed comparison, so settings installed by
		// one test don't reach the next.
		App::getInstance()->setCoreStarted(false);
		App::getInstance()->setSettings(nullptr);
		mFixture.reset();
	}

	void dtmfTonesArePlayedInTheCoreThread_data() {
		QTest::addColumn<QString>("dtmf");
		QTest::addColumn<std::string>("operation");
		// The first number is the character's code: "5" is 53, and "*" below is 42 with the "9"
		// after it dropped.
		QTest::newRow("digit") << "5" << std::string("Core::playDtmf 53 200");
		QTest::newRow("star, first character only") << "*9" << std::string("Core::playDtmf 42 200");
		QTest::newRow("empty") << "" << std::string("Core::playDtmf 0 200");
		// U+263A does not fit in one byte and is sent as 0. Cutting it to its low byte 0x3A would
		// send 58, the code of ":".
		QTest::newRow("above 0xFF") << QString(QChar(0x263A)) << std::string("Core::playDtmf 0 200");
	}
	void dtmfTonesArePlayedInTheCoreThread() {
		QFETCH(QString, dtmf);
		QFETCH(std::string, operation);
		fixture().start();
		// Drops what the start recorded, so that the count of one below speaks of this tone alone.
		kestrova::sim::clearOperations();
		Utils::playDtmf(dtmf);
		syncCoreThread();
		const auto operations = kestrova::sim::operations();
		QCOMPARE(operations.size(), size_t(1));
		QCOMPARE(operations.front().name, operation);
		// The recorded thread must differ from the one running the test, which made the request.
		QVERIFY(operations.front().thread != std::this_thread::get_id());
	}

	// Guards a key press that waited for the core thread in a nested event loop: the next key
	// re-entered it, and a busy core thread hung the window.
	void dtmfReturnsAtOnceAndKeepsTheOrder() {
		fixture().start();
		kestrova::sim::clearOperations();
		// rfind with position 0 tests for a prefix, so operations other than tones don't disturb
		// the comparison.
		const auto tones = [] {
			QStringList names;
			for (const auto &operation : kestrova::sim::operations())
				if (operation.name.rfind("Core::playDtmf", 0) == 0) names << QString::fromStdString(operation.name);
			return names;
		};
		// Holds the core thread until release(). A playDtmf() that waited for that thread would
		// never get to the check after the loop.
		CoreBlocker blocker;
		for (const char *key : {"1", "2", "3"})
			Utils::playDtmf(QString::fromLatin1(key));
		QVERIFY(tones().isEmpty()); // returned with the core thread held
		blocker.release();
		syncCoreThread();
		// 49, 50 and 51 are the codes of "1", "2" and "3", in the order the keys were pressed.
		QCOMPARE(tones(), (QStringList{"Core::playDtmf 49 200", "Core::playDtmf 50 200", "Core::playDtmf 51 200"}));
	}

	void nullBeforeTheCoreHasStarted() {
		fixture().start();
		// The core itself keeps running; the flag alone makes these functions return a null
		// pointer, which differs from an answer object that has no value yet.
		App::getInstance()->setCoreStarted(false);
		QCOMPARE(Utils::getDisplayName("sip:alice@example.org"), nullptr);
		QCOMPARE(Utils::findLocalAccountByAddress("sip:alice@example.org"), nullptr);
		QCOMPARE(Utils::haveAccount(), nullptr);
		QCOMPARE(Utils::interpretUrl("alice@example.org"), nullptr);
		QCOMPARE(Utils::isMe("sip:alice@example.org"), nullptr);
		QCOMPARE(Utils::isLocal("sip:alice@example.org"), nullptr);
	}

	void displayNames_data() {
		QTest::addColumn<QString>("address");
		// What the object holds on return, before the core thread has been asked; the next column
		// is what it holds once the core has replied.
		QTest::addColumn<QString>("initial");
		QTest::addColumn<QString>("answer");
		QTest::newRow("a contact") << "sip:alice@example.org"
		                           << "alice"
		                           << "Alice Liddell";
		QTest::newRow("no scheme") << "bob@remote.org"
		                           << "bob"
		                           << "bob";
		QTest::newRow("port") << "sip:bob@remote.org:5070"
		                      << "bob"
		                      << "bob";
		// The first value drops a "sip" scheme but no other, so this address shows "sips" until
		// the core's reply corrects it to "carol".
		QTest::newRow("another scheme starts as its name") << "sips:carol@remote.org"
		                                                   << "sips"
		                                                   << "carol";
		// The blanks stay in the first value and go with the core's reply.
		QTest::newRow("phone number") << "+33 6 12"
		                              << "+33 6 12"
		                              << "+33612";
		// Here the reply is longer than the first value: text that can't be read as an address
		// comes back whole, with its scheme.
		QTest::newRow("not an address: itself") << "sip:<nobody>"
		                                        << "<nobody>"
		                                        << "sip:<nobody>";
	}
	void displayNames() {
		QFETCH(QString, address);
		QFETCH(QString, initial);
		QFETCH(QString, answer);
		fixture().start();
		addAccount(fixture(), "sip:ann@example.org", true);
		// The friend list belongs to the model, so it is filled in the core thread. This entry is
		// why alice's row ends in a full name while the others end in the user part.
		runInCoreThread([] {
			auto alice = std::make_shared<kestrova::Friend>();
			alice->setName("Alice Liddell");
			alice->setAddress(kestrova::Address::parse("sip:alice@example.org"));
			ToolModel::getAppFriendList()->addFriend(alice);
		});
		Answer name(Utils::getDisplayName(address));
		QVERIFY(name);
		QCOMPARE(name->getValue().toString(), initial);
		// Connected once the first value is in place and before settle(), so it counts changes
		// made by the core's reply and not the initial one.
		QSignalSpy changes(name.get(), &VariantObject::valueChanged);
		settle();
		QCOMPARE(name->getValue().toString(), answer);
		QCOMPARE(changes.count(), initial == answer ? 0 : 1); // an equal answer is silent
	}

	void displayNameOfTheSchemeAloneIsNull() {
		fixture().start();
		// Without a colon there is nothing after the scheme to name, and no object is made. With
		// the colon an object comes back, even though the name after it is empty.
		QCOMPARE(Utils::getDisplayName("sip"), nullptr);
		QVERIFY(Answer(Utils::getDisplayName("sip:")));
	}

	void interpretUrl_data() {
		QTest::addColumn<QString>("uri");
		// Text with an "@" is resolved before the function returns, so both columns agree; text
		// without one is handed back as typed until the core replies.
		QTest::addColumn<QString>("initial");
		QTest::addColumn<QString>("answer");
		QTest::newRow("with @: at once") << "alice@host.org"
		                                 << "sip:alice@host.org"
		                                 << "sip:alice@host.org";
		QTest::newRow("with @ and scheme: unchanged") << "sip:alice@host.org"
		                                              << "sip:alice@host.org"
		                                              << "sip:alice@host.org";
		// Regression: put after a "sip:" of its own, an address of another scheme was another address.
		QTest::newRow("with @ and another scheme: read at once") << "callto:alice@host.org"
		                                                         << "sip:alice@host.org"
		                                                         << "sip:alice@host.org";
		QTest::newRow("upper-case scheme") << "SIP:alice@host.org"
		                                   << "sip:alice@host.org"
		                                   << "sip:alice@host.org";
		QTest::newRow("a user name: the core completes it") << "alice"
		                                                    << "alice"
		                                                    << "sip:alice@example.org";
		// Having no "@", the text keeps even its upper-case scheme until the core's reply.
		QTest::newRow("a name after the scheme: the core completes it") << "SIP:x"
		                                                                << "SIP:x"
		                                                                << "sip:x@example.org";
		QTest::newRow("not an address: unchanged") << "sip:<x>"
		                                           << "sip:<x>"
		                                           << "sip:<x>";
	}
	void interpretUrl() {
		QFETCH(QString, uri);
		QFETCH(QString, initial);
		QFETCH(QString, answer);
		fixture().start();
		addAccount(fixture(), "sip:ann@example.org", true);
		Answer interpreted(Utils::interpretUrl(uri));
		QCOMPARE(interpreted->getValue().toString(), initial);
		settle();
		QCOMPARE(interpreted->getValue().toString(), answer);
	}

	void haveAccountFollowsTheAccounts() {
		fixture().start();
		Answer any(Utils::haveAccount());
		// Not known yet is an invalid QVariant, distinct from the false that the first reply
		// brings when there is no account.
		QVERIFY(!any->getValue().isValid());
		QSignalSpy changes(any.get(), &VariantObject::valueChanged);
		settle();
		// Added while the same answer object is still held: it is no one-time reply but changes
		// again as accounts come and go.
		const auto ann = addAccount(fixture(), "sip:ann@example.org");
		settle();
		runInCoreThread([&] { fixture().core()->removeAccount(ann); });
		fixture().pump();
		settle();
		// Answers in the order of their requests.
		QCOMPARE(changes.count(), 3);
		// The first index picks the emission, the second its argument: no account, then ann added,
		// then ann removed.
		QCOMPARE(changes.at(0).at(0), QVariant(false));
		QCOMPARE(changes.at(1).at(0), QVariant(true));
		QCOMPARE(changes.at(2).at(0), QVariant(false));
	}

	void localAccounts() {
		fixture().start();
		// The identity carries a display name, while the search text has neither that nor a
		// scheme; the account must be found by its address alone.
		addAccount(fixture(), "\"Ann\" <sip:ann@example.org>", true);
		Answer found(Utils::findLocalAccountByAddress("ann@example.org"));
		QTRY_VERIFY_WITH_TIMEOUT(found->getValue().isValid(), waitLimit(5000));
		// The variant carries a bare pointer, which the test takes over and deletes.
		std::unique_ptr<AccountGui> account(found->getValue().value<AccountGui *>());
		QVERIFY(account);
		// The reply comes from the core thread, but the handle must belong to the App's thread,
		// because Qt delivers a QObject's events in the thread it belongs to.
		QCOMPARE(account->thread(), App::getInstance()->thread());
		QCOMPARE(account->getCore()->getIdentityAddress(), "sip:ann@example.org");
		// A fresh handle for each request.
		Answer again(Utils::findLocalAccountByAddress("sip:ann@example.org"));
		QTRY_VERIFY_WITH_TIMEOUT(again->getValue().isValid(), waitLimit(5000));
		std::unique_ptr<AccountGui> second(again->getValue().value<AccountGui *>());
		// Both handles are still alive here, so different pointers do prove different objects.
		QVERIFY(second.get() != account.get());

		Answer none(Utils::findLocalAccountByAddress("sip:zoe@example.org"));
		// No match leaves the value invalid and so gives nothing to poll for; the test waits out
		// the requests instead.
		settle();
		QVERIFY(!none->getValue().isValid());
	}

	void ownAddresses() {
		fixture().start();
		addAccount(fixture(), "sip:ann@example.org", true);
		// Takes ownership of the object. The value starts as false rather than invalid, so an
		// expected false looks the same before and after the reply. A failed QCOMPARE leaves just
		// this lambda, and the later checks still run.
		const auto check = [](VariantObject *object, bool expected) {
			Answer answer(object);
			QCOMPARE(answer->getValue(), QVariant(false));
			settle();
			QCOMPARE(answer->getValue(), QVariant(expected));
		};
		check(Utils::isMe("sip:ann@example.org"), true);
		check(Utils::isMe("sip:bob@remote.org"), false);
		check(Utils::isLocal("\"A\" <sip:ann@example.org>"), true);
		check(Utils::isLocal("sip:<nobody>"), false);
	}

	// An answer QML drops before it arrives reaches nobody: nothing is logged of it, and the next
	// request for the same address is answered.
	void droppedAnswerIsSafe() {
		fixture().start();
		MessageCapture capture;
		// With the core thread held, the object is certain to be deleted before its reply can be
		// delivered.
		CoreBlocker blocker;
		// QPointer does not own the object, so the test deletes it by hand, as QML would drop it.
		QPointer<VariantObject> name = Utils::getDisplayName("sips:carol@remote.org");
		QVERIFY(name);
		delete name.data();
		blocker.release();
		settle();
		// deleteLater() waits for an event loop to take its events, so they are sent explicitly;
		// the second settle() then lets through whatever those deletions set going.
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		settle();
		QCOMPARE(capture.messages(QtWarningMsg) + capture.messages(QtCriticalMsg), QStringList());

		Answer again(Utils::getDisplayName("sips:carol@remote.org"));
		QVERIFY(again);
		QCOMPARE(again->getValue().toString(), "sips");
		settle();
		QCOMPARE(again->getValue().toString(), "carol");
	}

	// The call goes where the address parser reads the text, without its password, or nowhere;
	// the notices name the address as called, or nothing of what was refused.
	void callToasts_data() {
		// False keeps the registrar silent, so the account stays unregistered and the call has to
		// wait.
		QTest::addColumn<bool>("registered");
		QTest::addColumn<QString>("address");
		QTest::addColumn<QStringList>("toasts");
		QTest::addColumn<QStringList>("calls");
		// A toast is compared as title, text and a flag joined by "|"; the flag is false for the
		// errors and true for the waiting notice.
		const QString refused = "Error|The calling address is not an interpretable SIP address.|false";
		const auto waiting = [](const QString &callee) {
			return QStringList{"Waiting for registration|The call to " + callee +
			                   " will start once your account is registered.|true"};
		};
		QTest::newRow("placed") << true << "bob@remote.org" << QStringList() << QStringList{"sip:bob@remote.org"};
		QTest::newRow("waiting for registration: not a failure")
		    << false << "bob@remote.org" << waiting("sip:bob@remote.org") << QStringList();
		// Regression: the password of a link's user part was shown to the user.
		QTest::newRow("waiting, a link with a password")
		    << false << "sip:bob:secret@remote.org" << waiting("sip:bob@remote.org") << QStringList();
		// Regression: an address without a scheme kept its password (read as a scheme), in the
		// notice and in the log.
		QTest::newRow("waiting, a password without a scheme")
		    << false << "bob:secret@remote.org" << waiting("sip:bob@remote.org") << QStringList();
		QTest::newRow("waiting, a display-name form with a password")
		    << false << "Bob <sip:bob:secret@remote.org>" << waiting("sip:bob@remote.org") << QStringList();
		QTest::newRow("waiting, a password before headers")
		    << false << "bob:secret@remote.org?subject=hi" << waiting("sip:bob@remote.org") << QStringList();
		QTest::newRow("placed, a password without a scheme")
		    << true << "bob:secret@remote.org" << QStringList() << QStringList{"sip:bob@remote.org"};
		// Escaped, the slash stays part of the password and is dropped with it; the bare "/"
		// further down makes the whole address refused.
		QTest::newRow("placed, an escaped \"/\" in the password")
		    << true << "bob:secret%2Fx@remote.org" << QStringList() << QStringList{"sip:bob@remote.org"};
		// The password runs from the ":" to the "@", so the callee ends at ";;*". It holds
		// "weird", which the log check in callToasts() looks for.
		QTest::newRow("placed, a user part of every character allowed")
		    << true
		    << "sip:1_unusual.URI~(to-be!sure)&isn't+it$/crazy?,/;;*:&it+has=1,weird!*pas$wo~d_too.(doesn't-it)"
		       "@remote.org"
		    << QStringList() << QStringList{"sip:1_unusual.URI~(to-be!sure)&isn't+it$/crazy?,/;;*@remote.org"};
		// What the parser refuses is called nowhere, and neither shown nor logged.
		// Regression: cut as text, these were called at a host the parser never read, or shown
		// and logged whole.
		QTest::newRow("a password before a path")
		    << true << "bob:secret@remote.org/x" << QStringList{refused} << QStringList();
		QTest::newRow("a password before a fragment")
		    << true << "sip:bob:secret@remote.org#x" << QStringList{refused} << QStringList();
		QTest::newRow("\"/\" in the password")
		    << true << "bob:secret/x@remote.org" << QStringList{refused} << QStringList();
		QTest::newRow("\"?\" in the password")
		    << true << "sip:bob:secret?x@remote.org" << QStringList{refused} << QStringList();
		QTest::newRow("\"@\" and \"#\" in the password")
		    << true << "sip:bob:secret@9f#Qz@remote.org" << QStringList{refused} << QStringList();
		// Unregistered, yet refused and not told to wait: the address is read before registration
		// is considered.
		QTest::newRow("refused before waiting, a blank in the password")
		    << false << "bob:secret x@remote.org" << QStringList{refused} << QStringList();
		QTest::newRow("not a host") << true << "bob:secret/x@remote_org" << QStringList{refused} << QStringList();
		QTest::newRow("not an address") << true << "sip:<bob>" << QStringList{refused} << QStringList();
	}
	void callToasts() {
		QFETCH(bool, registered);
		QFETCH(QString, address);
		QFETCH(QStringList, toasts);
		QFETCH(QStringList, calls);
		fixture().start();
		// Must come before addAccount(), or the account could register with the accepting
		// registrar that init() has set.
		if (!registered) setRegistrar(kestrova::sim::Registrar::Mode::NoAnswer);
		addAccount(fixture(), "sip:ann@example.org", true);
		// The window and the log capture exist before the call is made, so that nothing it shows
		// or logs is missed.
		ToastWindow window;
		MessageCapture capture;
		Utils::createCall(address);
		settle();
		QCOMPARE(window.toasts(), toasts);
		// Checked for the refused and waiting rows too, where the list must be empty: a correct
		// notice does not prove that no call went out.
		QCOMPARE(callees(fixture().core()), calls);
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("secret") && !line.contains("weird"), qPrintable(line));
	}

	void callWithoutADriver() {
		ToastWindow window;
		// The notice is there without settle(), as no core thread takes part.
		Utils::createCall("sip:bob@remote.org");
		QCOMPARE(window.toasts(), QStringList{"Error|Call could not be created|false"});
	}

	void encryptionOfTheSettingsUnlessAsked() {
		fixture().start();
		addAccount(fixture(), "sip:ann@example.org", true);
		auto settings = makeUiSide<SettingsCore>();
		settings->setMediaEncryption({{"id", int(KestrovaEnums::MediaEncryption::Srtp)}});
		App::getInstance()->setSettings(settings);
		const auto encryptionOfCallTo = [&](const char *address) {
			const auto call = inCore<std::shared_ptr<kestrova::Call>>(
			    [&] { return fixture().core()->getCallByRemoteAddress2(kestrova::Address::parse(address)); });
			// A call that was not found gives -1, which equals neither expected value, so the
			// comparison fails instead of a null pointer being read.
			return call ? call->getParams()->getMediaEncryption() : kestrova::MediaEncryption(-1);
		};
		Utils::createCall("sip:bob@remote.org");
		// An encryption given with the call wins over the Srtp of the settings, which bob's call
		// falls back on.
		Utils::createCall("sip:carol@remote.org", {}, KestrovaEnums::MediaEncryption::Zrtp, {}, {{"X-Ticket", 42}});
		settle();
		QCOMPARE(encryptionOfCallTo("sip:bob@remote.org"), kestrova::MediaEncryption::SRTP);
		QCOMPARE(encryptionOfCallTo("sip:carol@remote.org"), kestrova::MediaEncryption::ZRTP);
		const auto carol = inCore<std::shared_ptr<kestrova::Call>>([&] {
			return fixture().core()->getCallByRemoteAddress2(kestrova::Address::parse("sip:carol@remote.org"));
		});
		// The header was given as the integer 42 and reaches the call as text.
		QCOMPARE(carol->getParams()->getCustomHeader("X-Ticket"), std::string("42"));
	}

	void groupCallToasts() {
		fixture().start();
		ToastWindow window;
		Utils::createGroupCall("Standup", {"sip:bob@remote.org"});
		settle();
		QCOMPARE(window.toasts(), QStringList{"Error|No default account found, can't create group call|false"});

		addAccount(fixture(), "sip:ann@example.org", true);
		Utils::createGroupCall("Standup", {"sip:bob@remote.org", "carol"});
		settle();
		// Still the one toast from the attempt without an account: this group call adds none.
		// "carol" is completed with the account's domain.
		QCOMPARE(window.toasts().size(), 1);
		QCOMPARE(callees(fixture().core()), (QStringList{"sip:bob@remote.org", "sip:carol@example.org"}));

		// Regression: a group call that could invite nobody was reported as a success.
		Utils::createGroupCall("Standup", {"sip:<nobody>"});
		settle();
		// The window keeps earlier toasts, so the newest is compared.
		QCOMPARE(window.toasts().last(), "Error|Couldn't invite participants to group call|false");
	}
};

ORVELLE_TEST(UtilsCoreAnswersTest)
#include "UtilsCoreAnswersTest.moc"
