// Texts that the one reading of an address or a command still reads otherwise than what is done
// with them: the call goes elsewhere than asked, a refusal says nothing, or the log reads a
// provisioning address otherwise than the core fetches it. Each row is what a user would type,
// run or click.
#include "BusTestSupport.h"
#include "EventRecord.h"
#include "ToastWindow.h"

#include "app/utils/Utils.h"
#include "model/cli/CliModel.h"

#include "WaitLimit.h"
#include <QUrl>
#include <kestrova/call.h>
#include <kestrova/config.h>

using namespace orvelle::test;

namespace {
const QString Password = QStringLiteral("Q7xK2mW9pZ4");
const QString NotInterpretable = QStringLiteral("Error|The calling address is not an interpretable SIP address.|false");

void execute(const QString &command) {
	runInCoreThread([&] { CliModel::getInstance()->executeCommand(command); });
}

// The text through its road: "field" is the New call field, "command" what a second start or a
// link hands over. Returns once the core thread has run it.
void run(const QString &road, const QString &text) {
	if (road == "field") {
		Utils::createCall(text);
		syncCoreThread();
	} else {
		execute(text);
	}
}

// The remote addresses of the calls placed, whole (headers and display name too); the calls are
// ended and released in the core thread.
QStringList takeCalls(DriverFixture &fixture) {
	const auto core = fixture.core();
	return inCore<QStringList>([&] {
		QStringList remotes;
		for (const auto &call : core->getCalls())
			remotes << QString::fromStdString(call->getRemoteAddress()->asString());
		core->terminateAllCalls();
		for (int turn = 0; turn < 100 && (!core->getCalls().empty() || core->pendingCallbacks() > 0); ++turn)
			core->iterate();
		return remotes;
	});
}

// Pieces of four characters of the password, each holding a digit.
bool holdsPassword(const QString &text) {
	for (qsizetype at = 0; at + 4 <= Password.size(); ++at)
		if (text.contains(Password.mid(at, 4))) return true;
	return false;
}

// What the driver does with a provisioning address: its restarts and the core's messages about
// the document, from any thread.
class ProvisioningEvents : public QObject, public EventRecord {
public:
	ProvisioningEvents() {
		CoreModel *driver = CoreModel::getInstance().get();
		connect(
		    driver, &CoreModel::requestRestart, this, [this] { add("restart"); }, Qt::DirectConnection);
		connect(
		    driver, &CoreModel::configuringStatus, this,
		    [this](const auto &, kestrova::ConfiguringState, const std::string &message) {
			    add(QString::fromStdString(message));
		    },
		    Qt::DirectConnection);
	}
};
} // namespace

class OneReadingTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	DriverFixture &fixture() {
		return *mFixture;
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		setRegistrar(kestrova::sim::Registrar::Mode::Accept);
		fixture().start();
		addAccount(fixture(), "sip:ann@example.org", true);
	}
	void cleanup() {
		mFixture.reset();
	}

	// Regression: a SIP address the parser refused was cut at its first ";" and that piece called
	// at the default domain, whatever host the text named.
	void aRefusedAddressIsNotCalledAsItsFirstPiece_data() {
		QTest::addColumn<QString>("road");
		QTest::addColumn<QString>("text");
		QTest::newRow("New call, a host the parser refuses") << "field"
		                                                     << "sip:alice;x=1@bad_host.example";
		QTest::newRow("New call, in angle brackets") << "field"
		                                             << "\"Eve\" <sip:dave;lr@192.0.2.7:+5060>";
		QTest::newRow("call command, sips") << "command"
		                                    << "call sip-address=sips:bob;ext=2@evil.example:+5061";
		QTest::newRow("callto link, a port out of range") << "command"
		                                                  << "callto:carol;x@sip.example.org:99999";
	}
	void aRefusedAddressIsNotCalledAsItsFirstPiece() {
		QFETCH(QString, road);
		QFETCH(QString, text);
		ToastWindow window;
		run(road, text);
		const QStringList called = takeCalls(fixture());
		QVERIFY2(called.isEmpty(), qPrintable("called " + called.join(", ")));
		QTRY_COMPARE_WITH_TIMEOUT(window.toasts(), QStringList{NotInterpretable}, waitLimit(5000));
	}

	// Regression: a link asking for an action the program refuses from a link (ending, accepting
	// or declining a call) was refused with a log line alone.
	void aLinkRefusedForItsActionShowsANotice_data() {
		QTest::addColumn<QString>("link");
		QTest::newRow("bye") << "sip-orvelle:bob@example.org?orvelle-action=bye";
		QTest::newRow("accept") << "sip-orvelle:bob@example.org?orvelle-action=accept";
		QTest::newRow("decline, in capitals") << "SIP-ORVELLE:bob@example.org?ORVELLE-ACTION=DECLINE";
		QTest::newRow("bye, no address") << "sip-orvelle:?orvelle-action=bye";
	}
	void aLinkRefusedForItsActionShowsANotice() {
		QFETCH(QString, link);
		ToastWindow window;
		execute(link);
		QVERIFY(takeCalls(fixture()).isEmpty());
		QTRY_COMPARE_WITH_TIMEOUT(window.toasts().size(), 1, waitLimit(5000));
		QVERIFY(window.toasts().constFirst().startsWith("Error|"));
	}

	// Regression: a link naming its action twice ran one of the two (the later once the parser had
	// read the address) where a command giving an argument twice is refused.
	void aLinkNamingItsActionTwiceIsRefused_data() {
		QTest::addColumn<QString>("link");
		QTest::newRow("bye, then call") << "sip-orvelle:bob@example.org?orvelle-action=bye&orvelle-action=call";
		QTest::newRow("names in other cases") << "SIP-ORVELLE:bob@example.org?Orvelle-Action=bye&ORVELLE-ACTION=call";
	}
	void aLinkNamingItsActionTwiceIsRefused() {
		QFETCH(QString, link);
		ToastWindow window;
		execute(link);
		const QStringList called = takeCalls(fixture());
		QVERIFY2(called.isEmpty(), qPrintable("called " + called.join(", ")));
		QTRY_COMPARE_WITH_TIMEOUT(window.toasts().size(), 1, waitLimit(5000));
	}

	// Regression: the New call field placed the call with the link's arguments as headers of the
	// address (a provisioning address and its password among them), which a command or a link
	// with the same text leaves out.
	void theSameTextIsCalledAlikeOnEveryRoad_data() {
		QTest::addColumn<QString>("text");
		const QString provisioning = "https://admin:" + Password + "@prov.example.org/c.xml";
		QTest::newRow("the program's link") << "sip-orvelle:bob@example.org?orvelle-action=call&orvelle-fetch-config=" +
		                                           QString::fromLatin1(provisioning.toUtf8().toBase64());
		QTest::newRow("a SIP address with a header") << "sip:bob@example.org?subject=" + Password;
	}
	void theSameTextIsCalledAlikeOnEveryRoad() {
		QFETCH(QString, text);
		run("command", "call sip-address=" + text);
		const QStringList byCommand = takeCalls(fixture());
		QCOMPARE(byCommand, QStringList{"sip:bob@example.org"});
		run("field", text);
		const QStringList byField = takeCalls(fixture());
		QCOMPARE(byField, byCommand);
	}

	// Regression: a command without the address it acts on (a call, a provisioning address that is
	// empty or does not decode) was refused with a log line alone.
	void aCommandWithoutAnAddressShowsANotice_data() {
		QTest::addColumn<QString>("command");
		QTest::newRow("call alone") << "call";
		QTest::newRow("call, an empty address") << "call sip-address=\"\"";
		QTest::newRow("call, a name that is no argument") << "call alice";
		QTest::newRow("fetch-config, empty") << "fetch-config=\"\"";
		QTest::newRow("a provisioning link whose Base64 does not decode")
		    << "sip-orvelle:?orvelle-fetch-config=aHR0cHM6Ly9wcm92LmV4YW1wbGUub3JnL2MueG1s!!";
	}
	void aCommandWithoutAnAddressShowsANotice() {
		QFETCH(QString, command);
		ToastWindow window;
		execute(command);
		QVERIFY(takeCalls(fixture()).isEmpty());
		QTRY_COMPARE_WITH_TIMEOUT(window.toasts().size(), 1, waitLimit(5000));
	}

	// Regression: a word before the address was taken as the value of an argument named "call" and
	// dropped: the call went to the later address, and a second command on the line was not run.
	void aCommandWithAnotherAddressIsRefused_data() {
		QTest::addColumn<QString>("command");
		QTest::newRow("an address before the argument") << "call sip:eve@evil.example sip-address=sip:bob@example.org";
		QTest::newRow("two call commands")
		    << "call sip-address=sip:bob@example.org call sip-address=sip:eve@evil.example";
	}
	void aCommandWithAnotherAddressIsRefused() {
		QFETCH(QString, command);
		ToastWindow window;
		execute(command);
		const QStringList called = takeCalls(fixture());
		QVERIFY2(called.isEmpty(), qPrintable("called " + called.join(", ")));
		QTRY_COMPARE_WITH_TIMEOUT(window.toasts().size(), 1, waitLimit(5000));
	}

	// Regression: the core was handed the address with its backslashes made slashes, while the log
	// line and the confirmation read it with its backslashes: the line named another host (or none)
	// than the one fetched, and the user information, now in the path, reached the core's message.
	// A backslash before the path names no address; one in the path is a slash, read alike by all.
	void aProvisioningAddressIsShownAsTheCoreFetchesIt_data() {
		QTest::addColumn<QString>("path");
		QTest::addColumn<bool>("fetched");
		QTest::newRow("backslash before the user information")
		    << "https://prov.example.org\\admin:" + Password + "@evil.example/c.xml" << false;
		QTest::newRow("backslash in the user information")
		    << "https://admin:" + Password + "@prov.example.org\\@evil.example/c.xml" << false;
		QTest::newRow("backslashes alone") << "https:\\\\admin:" + Password + "@evil.example\\c.xml" << false;
		QTest::newRow("backslash in the path") << "https://prov.example.org/conf\\c.xml" << true;
		QTest::newRow("backslash as the path's first slash") << "https://prov.example.org\\conf\\c.xml" << true;
	}
	void aProvisioningAddressIsShownAsTheCoreFetchesIt() {
		QFETCH(QString, path);
		QFETCH(bool, fetched);
		const std::string before = "https://prov.example.org/kept.xml";
		QCOMPARE(fixture().core()->setProvisioningUri(before), 0);
		ProvisioningEvents events;
		QStringList lines;
		{
			MessageCapture capture;
			QCOMPARE(inCore<bool>([&] { return CoreModel::getInstance()->setFetchConfig(path); }), fetched);
			lines = capture.all();
		}
		const QString uri = QString::fromStdString(fixture().core()->getProvisioningUri());
		const QStringList shown = lines.filter("setFetchConfig with ");
		QCOMPARE(shown.size(), 1);
		if (fetched) {
			QCOMPARE(uri, "https://prov.example.org/conf/c.xml");
			QVERIFY2(shown.constFirst().endsWith(uri), qPrintable(shown.constFirst()));
		} else {
			QCOMPARE(uri.toStdString(), before);
			QVERIFY2(shown.constFirst().contains("no web address"), qPrintable(shown.constFirst()));
			QVERIFY(!events.events().contains("restart"));
		}
		for (const QString &line : lines)
			QVERIFY2(!holdsPassword(line) && !line.contains("evil.example"), qPrintable(line));
	}

	// Regression: an address the log line reads as none was still handed over: the provisioning
	// address already set was cleared and the core restarted, without a notice.
	void aProvisioningAddressReadAsNoneIsNotHandedOver() {
		const std::string set = "https://prov.example.org/c.xml";
		QCOMPARE(fixture().core()->setProvisioningUri(set), 0);
		ProvisioningEvents events;
		MessageCapture capture;
		QVERIFY(!inCore<bool>(
		    [] { return CoreModel::getInstance()->setFetchConfig("https://prov.example.org:99999/c.xml"); }));
		QCOMPARE(capture.all().filter("no web address").size(), 1);
		QCOMPARE(fixture().core()->getProvisioningUri(), set);
		QVERIFY(!events.events().contains("restart"));
	}
};

ORVELLE_TEST(OneReadingTest)
#include "OneReadingTest.moc"
