// Account parameters of the stand-in through the configuration file, the account sections when
// an account goes, the account's own counters and notices, and the dial plans.
#include "TestRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace {
using namespace kestrova;

using Setup = std::function<void(AccountParams &)>;
using Check = std::function<bool(const AccountParams &)>;

std::shared_ptr<const Address> address(const std::string &text) {
	return Address::parse(text);
}
// A missing address gives an empty text, so a comparison with the expected URI fails as a plain
// mismatch and no null pointer is followed.
std::string uri(const std::shared_ptr<const Address> &value) {
	return value ? value->asStringUriOnly() : std::string();
}
// The identities of the core's accounts, in order.
QStringList identities(const std::shared_ptr<Core> &core) {
	QStringList list;
	// An account without an identity still adds an entry, an empty one, so comparing with the
	// expected list also catches an account too many.
	for (const auto &account : core->getAccountList())
		list << QString::fromStdString(uri(account->getParams()->getIdentityAddress()));
	return list;
}

// Turns each notice into one line of text and keeps the lines in order of arrival, so a test
// compares the whole sequence at once and a notice too many or too few shows as a different list.
class MwiRecorder : public AccountListener {
public:
	void onMessageWaitingIndicationChanged(const std::shared_ptr<Account> &,
	                                       const std::shared_ptr<const MessageWaitingIndication> &mwi) override {
		QStringList counts;
		for (const auto &summary : mwi->getSummaries())
			counts << QString("%1/%2/%3/%4")
			              .arg(summary->getNbNew())
			              .arg(summary->getNbNewUrgent())
			              .arg(summary->getNbOld())
			              .arg(summary->getNbOldUrgent());
		// The flag comes first, as 1 or 0, then one group per summary. Without summaries the line
		// ends in the blank after the flag.
		notices << QString("%1 %2").arg(mwi->hasMessageWaiting()).arg(counts.join(' '));
	}
	QStringList notices;
};
} // namespace

// QtTest carries column values through QMetaType, and these declarations let it hold the two
// function types. The macro specializes a Qt template, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Check)

class AccountParamsTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;

	// Each core made here uses the same rc path. Calling this again after stop() therefore stands
	// for a restart of the program: what the second core shows has come through the file.
	std::shared_ptr<Core> makeCore() {
		auto core = Factory::get()->createCore(mDir.filePath("rc").toStdString(), "", nullptr);
		core->start();
		core->iterate();
		return core;
	}
	// Sets the identity and leaves the other parameters as the core creates them. Accounts are
	// numbered in the order of these calls, so on an empty file the first one gets proxy_0, the
	// next proxy_1.
	static std::shared_ptr<Account> addAccount(const std::shared_ptr<Core> &core, const std::string &identity) {
		auto params = core->createAccountParams();
		params->setIdentityAddress(address(identity));
		auto account = core->createAccount(params);
		core->addAccount(account);
		return account;
	}

private slots:
	// QtTest runs this before every test function and every data row. The directory lives as long
	// as the test object, so without the removal a row would read the accounts the row before it
	// wrote. On the first run there is no file to remove, and the result is ignored.
	void init() {
		sim::reset();
		QFile::remove(mDir.filePath("rc"));
	}

	// Each row pairs a change with a check that recognizes it. The same check is run on fresh
	// parameters, on a clone and on the account read back, so it must depend on nothing but the
	// parameters it is given.
	void parametersLiveInTheFile_data() {
		QTest::addColumn<Setup>("setup");
		QTest::addColumn<Check>("check");
		QTest::addColumn<bool>("defaultHolds"); // the check holds for fresh parameters
		// The typed arguments turn the lambdas into Setup and Check before they are streamed;
		// QtTest compares the type of each value with its column, and a bare lambda has a type of
		// its own.
		const auto row = [](const char *name, Setup setup, Check check, bool defaultHolds = false) {
			QTest::newRow(name) << setup << check << defaultHolds;
		};
		row(
		    "transport from the server address",
		    [](AccountParams &p) {
			    // The address is given without a transport, and the one set next has to show up in
			    // it: sip:sip.example.org becomes sip:sip.example.org;transport=tls. The check
			    // reads both getters, so the two cannot drift apart.
			    p.setServerAddress(address("sip:sip.example.org"));
			    p.setTransport(TransportType::Tls);
		    },
		    [](const AccountParams &p) {
			    return p.getTransport() == TransportType::Tls &&
			           p.getServerAddress()->asStringUriOnly() == "sip:sip.example.org;transport=tls";
		    });
		row(
		    "routes", [](AccountParams &p) { p.setRoutesAddresses({address("sip:proxy.example.org;transport=tcp")}); },
		    [](const AccountParams &p) {
			    // The size is tested first, as front() on an empty list is undefined. The
			    // transport in the route must survive storage along with the host.
			    const auto routes = p.getRoutesAddresses();
			    return routes.size() == 1 && uri(routes.front()) == "sip:proxy.example.org;transport=tcp";
		    });
		row(
		    "outbound proxy switch", [](AccountParams &p) { p.enableOutboundProxy(true); },
		    [](const AccountParams &p) { return p.outboundProxyEnabled(); });
		row(
		    "expiry", [](AccountParams &p) { p.setExpires(600); },
		    [](const AccountParams &p) { return p.getExpires() == 600; });
		// Nothing is set here, so the value must be the same before and after the file: a default
		// that is written out must read back as that default.
		row(
		    "expiry by default", [](AccountParams &) {}, [](const AccountParams &p) { return p.getExpires() == 3600; },
		    true);
		row(
		    "NAT policy",
		    [](AccountParams &p) {
			    // The policy is an object of its own that the parameters point to, so three of its
			    // values are checked after the restart, not just its presence.
			    auto policy = std::make_shared<NatPolicy>();
			    policy->setStunServer("stun.example.org");
			    policy->enableStun(true);
			    policy->enableIce(true);
			    p.setNatPolicy(policy);
		    },
		    [](const AccountParams &p) {
			    const auto policy = p.getNatPolicy();
			    return policy && policy->getStunServer() == "stun.example.org" && policy->stunEnabled() &&
			           policy->iceEnabled();
		    });
		// An account without a policy must come back without one, not with an empty policy made
		// while reading.
		row(
		    "no NAT policy by default", [](AccountParams &) {},
		    [](const AccountParams &p) { return !p.getNatPolicy(); }, true);
		row(
		    "AVPF", [](AccountParams &p) { p.setAvpfMode(AVPFMode::Enabled); },
		    [](const AccountParams &p) { return p.getAvpfMode() == AVPFMode::Enabled; });
		row(
		    "RTP bundle", [](AccountParams &p) { p.enableRtpBundle(true); },
		    [](const AccountParams &p) { return p.rtpBundleEnabled(); });
		// Set once as an address and read back in two forms, as an address and as text, which must
		// agree.
		row(
		    "conference factory as an address",
		    [](AccountParams &p) { p.setConferenceFactoryAddress(address("sip:conf@example.org")); },
		    [](const AccountParams &p) {
			    return uri(p.getConferenceFactoryAddress()) == "sip:conf@example.org" &&
			           p.getConferenceFactoryUri() == "sip:conf@example.org";
		    });
		row(
		    "audio/video conference factory",
		    [](AccountParams &p) { p.setAudioVideoConferenceFactoryAddress(address("sip:meet@example.org")); },
		    [](const AccountParams &p) {
			    return uri(p.getAudioVideoConferenceFactoryAddress()) == "sip:meet@example.org";
		    });
		row(
		    "CCMP server", [](AccountParams &p) { p.setCcmpServerUrl("https://ccmp.example.org"); },
		    [](const AccountParams &p) { return p.getCcmpServerUrl() == "https://ccmp.example.org"; });
		row(
		    "MWI server", [](AccountParams &p) { p.setMwiServerAddress(address("sip:vm@example.org")); },
		    [](const AccountParams &p) { return uri(p.getMwiServerAddress()) == "sip:vm@example.org"; });
		row(
		    "international prefix and its country",
		    [](AccountParams &p) {
			    p.setInternationalPrefix("33");
			    p.setInternationalPrefixIsoCountryCode("FR");
		    },
		    [](const AccountParams &p) {
			    return p.getInternationalPrefix() == "33" && p.getInternationalPrefixIsoCountryCode() == "FR";
		    });
		row(
		    "picture", [](AccountParams &p) { p.setPictureUri("image://avatar/ann.png"); },
		    [](const AccountParams &p) { return p.getPictureUri() == "image://avatar/ann.png"; });
		row(
		    "publish", [](AccountParams &p) { p.enablePublish(true); },
		    [](const AccountParams &p) { return p.publishEnabled(); });
		row(
		    "custom parameters",
		    [](AccountParams &p) {
			    p.addCustomParam("owner", "tovik7");
			    // The value holds "=", the character that divides key from value in the file, and
			    // a blank. Reading must split at the first "=" and keep the rest; the count of two
			    // shows that no extra entry came of it.
			    p.addCustomParam("note", "a=b c");
		    },
		    [](const AccountParams &p) {
			    return p.getCustomParam("owner") == "tovik7" && p.getCustomParam("note") == "a=b c" &&
			           p.getCustomParams().size() == 2;
		    });
		row(
		    "a custom parameter set empty goes",
		    [](AccountParams &p) {
			    p.addCustomParam("owner", "tovik7");
			    // Setting the empty text removes the entry rather than storing an empty one. The
			    // result equals fresh parameters, which is why this row says that the check holds
			    // by default.
			    p.addCustomParam("owner", "");
		    },
		    [](const AccountParams &p) { return p.getCustomParams().empty(); }, true);
	}
	// Follows one change through its stages: fresh parameters, a clone, then the file and a second
	// core. The stage that fails tells whether the copy or the storage lost the value.
	void parametersLiveInTheFile() {
		QFETCH(Setup, setup);
		QFETCH(Check, check);
		QFETCH(bool, defaultHolds);
		{
			auto core = makeCore();
			auto params = core->createAccountParams();
			// A check that already passes on fresh parameters would prove nothing about the
			// setter. Only the rows whose expected result is the default may do so, and they have
			// to say it.
			QCOMPARE(check(*params), defaultHolds);
			params->setIdentityAddress(address("sip:ann@example.org"));
			setup(*params);
			QVERIFY(check(*params->clone())); // a clone carries it
			core->addAccount(core->createAccount(params));
			// Stopping the core and leaving the block ends its use of the file before the second
			// core opens the same path.
			core->stop();
		}
		auto core = makeCore();
		// Exactly one account has to come back, which also makes the front() below valid.
		QCOMPARE(core->getAccountList().size(), size_t(1));
		QVERIFY(check(*core->getAccountList().front()->getParams()));
	}

	// The policy is held by a shared pointer, so copying just the pointer would let a change to
	// the clone reach the original. Switching ICE on in the copy and finding it off in the
	// original shows that the object was copied too.
	void aCloneHasItsOwnNatPolicy() {
		AccountParams params;
		params.setNatPolicy(std::make_shared<NatPolicy>());
		const auto copy = params.clone();
		copy->getNatPolicy()->enableIce(true);
		QVERIFY(!params.getNatPolicy()->iceEnabled());
	}

	// Regression: the program's own keys of an account stayed at the old position when an account
	// before it went, so its presence moved to the next account.
	void sectionsMoveUpWithTheirOwnKeys() {
		auto core = makeCore();
		addAccount(core, "sip:ann@example.org");
		addAccount(core, "sip:bob@example.org");
		// Kept for the rewrite below. The accounts now stand in proxy_0, proxy_1 and proxy_2, in
		// the order they were added.
		auto carol = addAccount(core, "sip:carol@example.org");
		auto config = core->getConfig();
		// These two keys are written straight into the configuration and are not account
		// parameters, so the accounts' own writing knows nothing of them and has to carry them
		// along.
		config->setString("proxy_1", "explicit_presence", "Busy");
		config->setString("proxy_2", "presence_note", "away today");
		carol->setParams(carol->getParams()->clone()); // a rewrite keeps them
		QCOMPARE(config->getString("proxy_1", "explicit_presence", ""), std::string("Busy"));

		// With the first account gone, bob moves from proxy_1 to proxy_0 and carol from proxy_2 to
		// proxy_1. Each must bring its own extra key.
		core->removeAccount(core->getAccountList().front());
		QCOMPARE(config->getString("proxy_0", "reg_identity", ""), std::string("sip:bob@example.org"));
		QCOMPARE(config->getString("proxy_0", "explicit_presence", ""), std::string("Busy"));
		QCOMPARE(config->getString("proxy_1", "reg_identity", ""), std::string("sip:carol@example.org"));
		QCOMPARE(config->getString("proxy_1", "presence_note", ""), std::string("away today"));
		// Carol now stands where bob was. Had the move only copied keys over, bob's "Busy" would
		// remain here and count as hers.
		QVERIFY(!config->hasEntry("proxy_1", "explicit_presence"));
		// Two accounts fill proxy_0 and proxy_1, so a leftover proxy_2 would be read as a third
		// account at the next start.
		QVERIFY(!config->hasSection("proxy_2"));
	}

	// A section that could not be read whole holds an account nobody sees but the file still
	// keeps: no account is written there, it is never cleaned, and the accounts after it are read.
	// Regression: the header without "]" wrote the home account over the work one; a line without
	// "=" ended the list, and the next account added took proxy_1 and cleaned the ones after it.
	void accountsBesideASectionThatCannotBeRead_data() {
		QTest::addColumn<QByteArray>("file");
		QTest::addColumn<QStringList>("shown");
		QTest::addColumn<QByteArray>("kept"); // the lines not read, as they stand
		QTest::addColumn<QString>("added");   // the section of an account added
		// The comment line in front belongs to the base text, so the row with a gap can check that
		// it outlives the removal of the section below it.
		const QByteArray work = "# my notes\n[proxy_0]\nreg_identity=sip:work@example.org\nreg_sendregister=0\n";
		const QByteArray club = "[proxy_2]\nreg_identity=sip:club@example.com\nreg_sendregister=0\n";
		const QByteArray sound = "[sound]\nplayback_dev_id=MyHeadset\n";
		// One account is shown, so counting accounts would give the new one proxy_1. That number
		// is taken by the broken header, and proxy_2 is expected. The kept text runs on to the
		// next header that can be read.
		QTest::newRow("a header without its ]")
		    << work + "[proxy_1\nreg_identity=sip:home@example.net\nreg_sendregister=0\n" + sound
		    << QStringList{"sip:work@example.org"}
		    << QByteArray("[proxy_1\nreg_identity=sip:home@example.net\nreg_sendregister=0\n[sound]\n") << "proxy_2";
		// Here the unreadable line is the identity itself, so the section shows no account. The
		// club account behind it must still be listed, and the new one goes after it, to proxy_3.
		QTest::newRow("a line without =")
		    << work + "[proxy_1]\nreg_identity sip:home@example.net\nreg_sendregister=0\n" + club + sound
		    << QStringList{"sip:work@example.org", "sip:club@example.com"}
		    << QByteArray("[proxy_1]\nreg_identity sip:home@example.net\nreg_sendregister=0\n") << "proxy_3";
		// Every line can be read, but there is no identity to show an account by. The section
		// still counts as taken because it holds a server address.
		QTest::newRow("an account without its identity")
		    << work + "[proxy_1]\nreg_proxy=<sip:home.example.net>\nreg_sendregister=0\n" + club
		    << QStringList{"sip:work@example.org", "sip:club@example.com"}
		    << QByteArray("[proxy_1]\nreg_proxy=<sip:home.example.net>\nreg_sendregister=0\n") << "proxy_3";
		// Read as an account without an address, its identity was written over with none.
		QTest::newRow("an identity that is no address")
		    << work + "[proxy_1]\nreg_identity=<sip:home@example.net\nreg_sendregister=0\n" + club
		    << QStringList{"sip:work@example.org", "sip:club@example.com"}
		    << QByteArray("[proxy_1]\nreg_identity=<sip:home@example.net\nreg_sendregister=0\n") << "proxy_3";
		// Nothing is lost in a gap: the account after it moves into it.
		QTest::newRow("a gap") << work + club + sound << QStringList{"sip:work@example.org", "sip:club@example.com"}
		                       << QByteArray("# my notes\n") << "proxy_2";
	}
	// Starts a core three times on one file: to read and add an account, to read again and remove
	// the first account, and to read the result. After each stop the unread lines must still be
	// there unchanged.
	void accountsBesideASectionThatCannotBeRead() {
		QFETCH(QByteArray, file);
		QFETCH(QStringList, shown);
		QFETCH(QByteArray, kept);
		QFETCH(QString, added);
		const QString rc = mDir.filePath("rc");
		// Opens the file anew on each call, so it gives what is on disk at that moment. A file
		// that cannot be opened gives no bytes, and the checks for kept text then fail.
		const auto fileText = [&] {
			QFile in(rc);
			return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
		};
		{
			// The block closes the file, and so flushes it, before the core reads it.
			QFile out(rc);
			QVERIFY(out.open(QIODevice::WriteOnly));
			// The default is named by the number of its section, not by its place in the list:
			// club is second in the list but stands in proxy_2. With one account shown the default
			// is proxy_0. Either way it is the last one shown.
			out.write(file + "[sip]\ndefault_proxy=" + (shown.size() > 1 ? "2" : "0") + "\n");
		}
		auto core = makeCore();
		QCOMPARE(identities(core), shown);
		// In the row with a gap, club is renumbered from proxy_2 to proxy_1, and the default has
		// to follow it.
		QCOMPARE(uri(core->getDefaultAccount()->getParams()->getIdentityAddress()), shown.last().toStdString());
		auto fresh = addAccount(core, "sip:new@example.org");
		// With the gap closed, work and club hold proxy_0 and proxy_1, so the new account gets
		// proxy_2; where proxy_1 is held by unread lines it gets proxy_3.
		QCOMPARE(QString::fromStdString(core->getAccountConfigSection(fresh)), added);
		core->stop();
		QVERIFY2(fileText().contains(kept), fileText().constData());
		// Some rows have no sound section; the second condition lets those pass.
		QVERIFY(fileText().contains("playback_dev_id=MyHeadset\n") || !file.contains("[sound]"));

		// Read again, and with the first account gone, the others and the lines not read stay.
		core = makeCore();
		// The new account was added at the end and must come back last, which shows that reading
		// keeps the order of the sections.
		QCOMPARE(identities(core), shown + QStringList{"sip:new@example.org"});
		QCOMPARE(uri(core->getDefaultAccount()->getParams()->getIdentityAddress()), shown.last().toStdString());
		core->removeAccount(core->getAccountList().front());
		core->stop();
		QVERIFY2(fileText().contains(kept), fileText().constData());
		core = makeCore();
		// mid(1) drops the removed work account. In the row that showed it alone, the list left is
		// just the new account.
		QCOMPARE(identities(core), shown.mid(1) + QStringList{"sip:new@example.org"});
		QVERIFY(fileText().contains(kept));
	}

	// A removal takes the account it names, and the account renumbered into its place moves whole;
	// a second section of a name, which the reader keeps as it stands, stays byte for byte and
	// makes no account, start after start. Regression: removing alice renumbered bob into proxy_0,
	// and every section of that name went, carol's with it.
	void aRemovalTakesOnlyTheAccountItNames_data() {
		// Alice and carol share the section name proxy_0, and the first of the two is the one
		// read. The rows place carol's section after and before bob's, so the result must not
		// depend on what stands between the two.
		QTest::addColumn<QByteArray>("file");
		const QByteArray alice = "[proxy_0]\nreg_identity=sip:alice@example.org\nreg_sendregister=0\n\n";
		const QByteArray bob = "[proxy_1] ; bob\nreg_identity=sip:bob@example.org\nreg_sendregister=0\n\n";
		const QByteArray carol = "[proxy_0]\n# carol's, kept as it stands\nreg_identity=sip:carol@example.org\n"
		                         "reg_proxy=<sip:carol.example.org>\n\n";
		QTest::newRow("after both") << alice + bob + carol;
		QTest::newRow("between them") << alice + carol + bob;
	}
	void aRemovalTakesOnlyTheAccountItNames() {
		QFETCH(QByteArray, file);
		// Carol's header is the only proxy_0 header followed directly by a comment, so this finds
		// her section in either order.
		const QByteArray carol = file.mid(file.indexOf("[proxy_0]\n#"));
		// The section runs to the end of its blank line; adding 2 takes in both line breaks, so a
		// lost blank line shows as well.
		const QByteArray carolSection = carol.left(carol.indexOf("\n\n") + 2);
		const QByteArray sound = "[sound]\nplayback_dev_id=MyHeadset\n\n";
		const QString rc = mDir.filePath("rc");
		const auto fileText = [&] {
			QFile in(rc);
			return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
		};
		{
			QFile out(rc);
			QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
			out.write(file + sound);
		}
		auto core = makeCore();
		// Three sections but two accounts: the repeated name adds none.
		QCOMPARE(identities(core), (QStringList{"sip:alice@example.org", "sip:bob@example.org"}));
		core->removeAccount(core->getAccountList().front());
		QCOMPARE(identities(core), QStringList{"sip:bob@example.org"});
		core->stop();
		// The first pass checks what the removal wrote, the second what a plain start and stop
		// made of it. This catches a section that survives the removal but is dropped at the next
		// start.
		for (int start = 0; start < 2; ++start) {
			const QByteArray written = fileText();
			QVERIFY2(written.contains(carolSection) && written.contains(sound), written.constData());
			QVERIFY2(!written.contains("alice"), written.constData());
			// The header is renumbered in place from proxy_1 to proxy_0 and keeps the comment
			// behind it.
			QVERIFY2(written.contains("[proxy_0] ; bob\nreg_identity=sip:bob@example.org\n"), written.constData());
			core = makeCore();
			QCOMPARE(identities(core), QStringList{"sip:bob@example.org"});
			core->stop();
		}
	}

	// An address of an account that the reader cannot read stays in the file as it stands, however
	// often the account is written: read as none, it was written as none at the next change.
	void anAddressThatCannotBeReadIsKeptAsItStands() {
		{
			QFile out(mDir.filePath("rc"));
			QVERIFY(out.open(QIODevice::WriteOnly));
			// The server address lacks its closing ">", so it cannot be read, while the identity
			// and the voicemail address can.
			out.write("[proxy_0]\nreg_identity=sip:work@example.org\nreg_proxy=<sip:work.example.org\n"
			          "voicemail_uri=sip:voicemail@example.org\nreg_sendregister=0\n");
		}
		auto core = makeCore();
		QCOMPARE(core->getAccountList().size(), size_t(1));
		const auto account = core->getAccountList().front();
		// In memory an unreadable address looks the same as none at all; just the file still knows
		// the difference.
		QVERIFY(!account->getParams()->getServerAddress());
		auto params = account->getParams()->clone();
		// Both addresses are now null in these parameters, for different reasons. The voicemail
		// address had a value that was taken away, so its line is emptied; the server address was
		// null from the start, so its line must stay.
		params->setVoicemailAddress(nullptr);
		account->setParams(params);
		addAccount(core, "sip:new@example.org");
		core->stop();
		QFile in(mDir.filePath("rc"));
		QVERIFY(in.open(QIODevice::ReadOnly));
		const QByteArray file = in.readAll();
		// The line break at each end pins the whole line, so a value cut short or added to does
		// not match.
		QVERIFY2(file.contains("\nreg_proxy=<sip:work.example.org\n"), file.constData());
		// One the user took away goes.
		QVERIFY2(file.contains("\nvoicemail_uri=\n"), file.constData());
	}

	// The accounts of every file an earlier version read show as they did, and an account added
	// and a new start keep them and the lines they were written with. Regression: a comment after
	// a header, a second section of the name, a line it cannot read, or a header without its "]"
	// beside the section hid the account; a later identity was taken for a planted one.
	void accountsReadAsEveryEarlierVersionRead_data() {
		QTest::addColumn<QByteArray>("file");
		QTest::addColumn<QStringList>("shown");
		QTest::addColumn<QByteArrayList>("kept"); // lines as the user wrote them
		const QByteArray work = "[proxy_0]\nreg_identity=sip:work@example.org\nreg_sendregister=0\n\n";
		// The headers carry a comment and, in one case, a second "]". Both must be read as plain
		// proxy_0 and proxy_1, yet be written back exactly as they were.
		QTest::newRow("comments after headers")
		    << QByteArray("[proxy_0] ; work account\nreg_identity=sip:work@example.org\nreg_sendregister=0\n\n"
		                  "[proxy_1]] # home\nreg_identity=sip:home@example.net\nreg_sendregister=0\n\n")
		    << QStringList{"sip:work@example.org", "sip:home@example.net"}
		    << QByteArrayList{"[proxy_0] ; work account\n", "[proxy_1]] # home\n"};
		// Of a key given twice in one section the later value counts, even with a blank before its
		// "=". The earlier line is not used but stays.
		QTest::newRow("an identity given twice")
		    << QByteArray("[proxy_0]\nreg_identity=sip:home@example.net\nreg_identity =sip:work@example.org\n"
		                  "reg_sendregister=0\n\n")
		    << QStringList{"sip:work@example.org"} << QByteArrayList{"\nreg_identity=sip:home@example.net\n"};
		// For sections it is the other way round than for keys: the first of the name is read, and
		// the second is kept without making an account.
		QTest::newRow("two sections of one name")
		    << work + "[proxy_0]\nreg_identity=sip:home@example.net\nreg_sendregister=0\n\n"
		    << QStringList{"sip:work@example.org"}
		    << QByteArrayList{"\n[proxy_0]\nreg_identity=sip:home@example.net\nreg_sendregister=0\n"};
		// The bad line is the server address, not the identity, so the account still shows.
		QTest::newRow("a line it cannot read")
		    << QByteArray("[proxy_0]\nreg_identity=sip:work@example.org\nreg_proxy sip:work.example.org\n"
		                  "reg_sendregister=0\n\n")
		    << QStringList{"sip:work@example.org"} << QByteArrayList{"\nreg_proxy sip:work.example.org\n"};
		QTest::newRow("a header without its ] beside the section")
		    << "[proxy_0\nreg_identity=sip:home@example.net\n\n" + work << QStringList{"sip:work@example.org"}
		    << QByteArrayList{"[proxy_0\nreg_identity=sip:home@example.net\n"};
		// The array is copied first because replace() changes it in place and work is const. No
		// line feed is left in this file, so the reader must take a lone carriage return as the
		// end of a line.
		QTest::newRow("carriage returns alone")
		    << QByteArray(work).replace('\n', '\r') + "[proxy_1]\rreg_identity=sip:home@example.net\r\r"
		    << QStringList{"sip:work@example.org", "sip:home@example.net"} << QByteArrayList{"\r[proxy_1]\r"};
	}
	void accountsReadAsEveryEarlierVersionRead() {
		QFETCH(QByteArray, file);
		QFETCH(QStringList, shown);
		QFETCH(QByteArrayList, kept);
		const QString rc = mDir.filePath("rc");
		{
			QFile out(rc);
			// Opened without the Text flag, so no line ending is translated and the lone carriage
			// returns arrive as given.
			QVERIFY(out.open(QIODevice::WriteOnly));
			out.write(file);
		}
		auto core = makeCore();
		QCOMPARE(identities(core), shown);
		addAccount(core, "sip:new@example.org");
		core->stop();
		QFile in(rc);
		QVERIFY(in.open(QIODevice::ReadOnly));
		const QByteArray written = in.readAll();
		// Checked after an account was added, since that makes the core write the file and gives
		// it the chance to tidy these lines away.
		for (const QByteArray &line : kept)
			QVERIFY2(written.contains(line), written.constData());
		core = makeCore();
		QCOMPARE(identities(core), shown + QStringList{"sip:new@example.org"});
	}

	void removalWithDataTakesTheAccountsRoomsAndMissedCalls() {
		auto core = makeCore();
		auto ann = addAccount(core, "sip:ann@example.org");
		auto bob = addAccount(core, "sip:bob@example.org");
		sim::setRegistrar("example.org", {});
		core->iterate();
		auto peer = sim::peer("sip:zoe@remote.org");
		// One message goes to each account, so a removal that takes too much shows on bob's side
		// and one that takes too little on ann's.
		peer->sendMessage(core, "sip:ann@example.org", "for ann");
		peer->sendMessage(core, "sip:bob@example.org", "for bob");
		auto missed = peer->call(core, "sip:ann@example.org");
		core->iterate();
		// The caller gives up before the call is answered, which makes it a missed one. The core
		// is iterated after the call and again after the hang-up, so it has handled both when the
		// counters are read.
		peer->hangUp(missed);
		core->iterate();
		QCOMPARE(ann->getUnreadChatMessageCount(), 1);
		QCOMPARE(ann->getChatRooms().size(), size_t(1));
		QCOMPARE(ann->getMissedCallsCount(), 1);
		QCOMPARE(bob->getMissedCallsCount(), 0);
		ann->resetMissedCallsCount();
		QCOMPARE(ann->getMissedCallsCount(), 0);

		core->removeAccountWithData(ann);
		// Of the two rooms, one per account, bob's must be the one left. The call log must be
		// empty because the only call was to ann.
		QCOMPARE(core->getChatRooms().size(), size_t(1));
		QCOMPARE(core->getChatRooms().front()->getLocalAddress()->getUsername(), std::string("bob"));
		QVERIFY(core->getCallLogs().empty());
	}

	void presencePublishedByAnAccountIsTheCores() {
		auto core = makeCore();
		QCOMPARE(core->getPresenceModel()->getBasicStatus(), PresenceBasicStatus::Open);
		auto ann = addAccount(core, "sip:ann@example.org");
		auto busy = core->createPresenceModel();
		busy->setActivity(PresenceActivity::Busy, "");
		ann->setPresenceModel(busy);
		// Pointers are compared, so both sides must hand back the very object that was set, not an
		// equal one. The cast gives both arguments the same type, which QCOMPARE requires.
		QCOMPARE(ann->getPresenceModel(), std::shared_ptr<const PresenceModel>(busy));
		QCOMPARE(core->getPresenceModel(), std::shared_ptr<const PresenceModel>(busy));
	}

	void messageWaitingReachesTheAccountsListeners() {
		auto core = makeCore();
		auto ann = addAccount(core, "sip:ann@example.org");
		auto recorder = std::make_shared<MwiRecorder>();
		ann->addListener(recorder);
		// No account has this identity, so the notice finds nobody and the call reports false.
		QVERIFY(!sim::notifyMessageWaiting(core, "sip:nobody@example.org", true, {}));
		QVERIFY(sim::notifyMessageWaiting(core, "sip:ann@example.org", true, {{2, 1, 5, 0}, {1, 0, 0, 0}}));
		QVERIFY(recorder->notices.isEmpty()); // delivered in iterate()
		core->iterate();
		// Two summaries make one notice, not two.
		QCOMPARE(recorder->notices, QStringList{"1 2/1/5/0 1/0/0/0"});
		ann->removeListener(recorder);
	}

	void avpfFollowsTheCoreByDefault() {
		auto core = makeCore();
		auto ann = addAccount(core, "sip:ann@example.org");
		QVERIFY(!ann->avpfEnabled());
		// The account's own mode was not set, so it looks to the core's setting when asked: the
		// answer changes at once, without touching the account's parameters.
		core->getConfig()->setBool("rtp", "avpf", true);
		QVERIFY(ann->avpfEnabled());
		auto params = ann->getParams()->clone();
		// An explicit mode wins over the core's setting, which is still on at this point.
		params->setAvpfMode(AVPFMode::Disabled);
		ann->setParams(params);
		QVERIFY(!ann->avpfEnabled());
	}

	void serverAddressesInterpret_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("uri"); // empty: none
		QTest::newRow("domain") << "sip:sip.example.org;transport=tls"
		                        << "sip:sip.example.org;transport=tls";
		QTest::newRow("IP address") << "sip:192.0.2.7:5070"
		                            << "sip:192.0.2.7:5070";
		// A host of one label is valid in an address, but here it must not be taken for a server.
		QTest::newRow("single label") << "sip:bob"
		                              << "";
	}
	void serverAddressesInterpret() {
		QFETCH(QString, text);
		// This variable hides the uri() helper inside the function, so the address is turned into
		// text directly below.
		QFETCH(QString, uri);
		auto core = makeCore();
		const auto interpreted = core->interpretUrl(text.toStdString(), false);
		QCOMPARE(interpreted ? QString::fromStdString(interpreted->asStringUriOnly()) : QString(), uri);
	}
};

// Works on the factory and the static look-ups alone, so unlike the account tests it needs no
// core, no file and no reset between rows.
class DialPlanTest : public QObject {
	Q_OBJECT
private slots:
	void oneStableListOfCountries() {
		const auto plans = Factory::get()->getDialPlans();
		QVERIFY(plans.size() > 200);
		QCOMPARE(Factory::get()->getDialPlans(), plans); // the same objects, in the same order
		QStringList isoCodes;
		for (const auto &plan : plans)
			isoCodes << QString::fromStdString(plan->getIsoCountryCode());
		// A set drops duplicates, so equal sizes mean that no code occurs twice.
		QCOMPARE(QSet<QString>(isoCodes.begin(), isoCodes.end()).size(), isoCodes.size()); // one per country
	}

	void byCallingCode_data() {
		QTest::addColumn<QString>("code");
		QTest::addColumn<QString>("iso"); // empty: none
		QTest::newRow("France") << "33"
		                        << "FR";
		QTest::newRow("with a plus") << "+44"
		                             << "GB";
		// Several countries share this code, and the next one too, so the look-up has to settle on
		// one of them and not on whichever comes first in the list by chance.
		QTest::newRow("shared by the plan") << "1"
		                                    << "US";
		QTest::newRow("shared by neighbours") << "7"
		                                      << "RU";
		QTest::newRow("unknown") << "999"
		                         << "";
		// The whole text must be digits; reading the leading 3 and stopping at the letter would be
		// wrong.
		QTest::newRow("not digits") << "3a"
		                            << "";
		QTest::newRow("empty") << ""
		                       << "";
	}
	void byCallingCode() {
		QFETCH(QString, code);
		QFETCH(QString, iso);
		const auto plan = DialPlan::byCcc(code.toStdString());
		QCOMPARE(plan ? QString::fromStdString(plan->getIsoCountryCode()) : QString(), iso);
	}

	void formatsNumbers_data() {
		QTest::addColumn<QString>("iso");
		QTest::addColumn<QString>("number");
		QTest::addColumn<bool>("escapePlus");
		QTest::addColumn<QString>("formatted");
		// The first zero is dropped for France: 0612345678 becomes +33 and 612345678.
		QTest::newRow("trunk prefix dropped") << "FR"
		                                      << "06 12 34 56 78" << false << "+33612345678";
		// Italy keeps its zero, so dropping one for every country would spoil the number.
		QTest::newRow("no trunk prefix") << "IT"
		                                 << "06 1234 5678" << false << "+390612345678";
		QTest::newRow("already international") << "FR"
		                                       << "+44 20 7946 0000" << false << "+442079460000";
		// The leading 00 stands for the plus, and the 44 behind it is the number's own country
		// code, so the French plan adds nothing.
		QTest::newRow("international call prefix") << "FR"
		                                           << "0044 20 7946 0000" << false << "+442079460000";
		// The plus is written as the plan's call prefix: 011, then 1, then 2125550100.
		QTest::newRow("escaped plus") << "US"
		                              << "(212) 555-0100" << true << "01112125550100";
		// The leading 1 is the trunk digit and must not be doubled with the country code.
		QTest::newRow("national with trunk one") << "US"
		                                         << "1 212 555 0100" << false << "+12125550100";
		QTest::newRow("no digit") << "FR"
		                          << " - " << false << "";
	}
	void formatsNumbers() {
		QFETCH(QString, iso);
		QFETCH(QString, number);
		QFETCH(bool, escapePlus);
		QFETCH(QString, formatted);
		const auto plan = DialPlan::byIso(iso.toStdString());
		QVERIFY(plan);
		QCOMPARE(QString::fromStdString(plan->formatPhoneNumber(number.toStdString(), escapePlus)), formatted);
	}

	void flagFromTheIsoCode() {
		// The code is accepted in lower case. Each letter maps to a regional indicator counted
		// from U+1F1E6 for A: F is 5 further, U+1F1EB, and R is 17 further, U+1F1F7.
		QCOMPARE(QString::fromStdString(DialPlan::byIso("fr")->getFlag()), QString::fromUtf8("\U0001F1EB\U0001F1F7"));
	}
};

ORVELLE_TEST(AccountParamsTest)
ORVELLE_TEST(DialPlanTest)
#include "AccountParamsTest.moc"
