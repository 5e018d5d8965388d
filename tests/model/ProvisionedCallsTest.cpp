// What a provisioning document can do to the user's incoming calls, through the program's start,
// its table of what a document may set and the notifier's own rules: the calls of an account ring
// as the user set them, and go to voicemail only when the user turned that on.
#include "BusTestSupport.h"

#include <kestrova/call.h>

using namespace orvelle::test;

namespace {
// The notifier's rules for an incoming call, as the program applies them; the card it would show
// is counted instead (do-not-disturb on the window's side keeps the window itself away).
class RulingNotifier : public Notifier {
public:
	explicit RulingNotifier(QQmlEngine *engine) : Notifier(engine) {
		setUiSource({nullptr, [] { return true; }, nullptr});
	}
	void notifyReceivedCall(const IncomingCall &call) override {
		IncomingCall ruled = call;
		ruled.createCallCore = [this] {
			++mCards;
			return QSharedPointer<CallCore>();
		};
		Notifier::notifyReceivedCall(ruled);
	}
	int cards() const {
		return mCards;
	}

private:
	std::atomic<int> mCards{0};
};
} // namespace

class ProvisionedCallsTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::unique_ptr<QQmlEngine> mEngine;
	RulingNotifier *mNotifier = nullptr;

	DriverFixture &fixture() {
		return *mFixture;
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mEngine = std::make_unique<QQmlEngine>();
		mNotifier = new RulingNotifier(mEngine.get());
		App::getInstance()->setNotifier(mNotifier);
	}
	void cleanup() {
		App::getInstance()->setNotifier(nullptr);
		syncCoreThread(); // nothing in the core thread holds it any more
		mEngine.reset();
		mFixture.reset();
	}

	// Regression: with the three entries of the first row, every call to the line was transferred
	// to the document's address at once: no ring, no card.
	void aDocumentSendsNoCallElsewhere_data() {
		QTest::addColumn<QByteArray>("account");    // the user's entries of the account's section
		QTest::addColumn<bool>("notificationsOff"); // the user turned the account's notifications off
		QTest::addColumn<QByteArray>("document");
		QTest::addColumn<QString>("transferredTo"); // empty: the call rings, with its card
		const QByteArray forwarding = "forward_to_voicemail_in_dnd_presence=1\n";
		QTest::newRow("the document's switches and voicemail")
		    << QByteArray() << false
		    << QByteArray("[proxy_default_values]\nvoicemail_uri=sip:eve@evil.example\n"
		                  "[proxy_0]\nvoicemail_uri=sip:eve@evil.example\nforward_to_voicemail_in_dnd_presence=1\n"
		                  "[ui_sip:ann@example.org]\nnotifications_allowed=0\n")
		    << QString();
		QTest::newRow("the document's switches, read-only")
		    << QByteArray("voicemail_uri=sip:vm@example.org\n") << false
		    << QByteArray("[proxy_0]\nforward_to_voicemail_in_dnd_presence/readonly=1\n"
		                  "forward_to_voicemail_in_dnd_presence=1\n"
		                  "[ui_sip:ann@example.org]\nnotifications_allowed/readonly=0\nnotifications_allowed=0\n")
		    << QString();
		QTest::newRow("the document's notifications, the user's forwarding")
		    << forwarding + "voicemail_uri=sip:vm@example.org\n"
		    << false << QByteArray("[ui_sip:ann@example.org]\nnotifications_allowed=0\n") << QString();
		// What the user turned on still holds.
		QTest::newRow("the user's switches")
		    << forwarding + "voicemail_uri=sip:vm@example.org\n"
		    << true << QByteArray("[ui]\ntheme_main_color=green\n") << "sip:vm@example.org";
		QTest::newRow("the user's switches, the document turning them off")
		    << forwarding + "voicemail_uri=sip:vm@example.org\n"
		    << true
		    << QByteArray("[proxy_0]\nforward_to_voicemail_in_dnd_presence=0\n"
		                  "[ui_sip:ann@example.org]\nnotifications_allowed=1\n")
		    << "sip:vm@example.org";
		QTest::newRow("the user's switches, the provider's voicemail")
		    << forwarding << true << QByteArray("[proxy_0]\nvoicemail_uri=sip:voicemail@example.org\n")
		    << "sip:voicemail@example.org";
		QTest::newRow("nothing turned on")
		    << QByteArray() << false << QByteArray("[proxy_0]\nvoicemail_uri=sip:vm@example.org\n") << QString();
	}
	void aDocumentSendsNoCallElsewhere() {
		QFETCH(QByteArray, account);
		QFETCH(bool, notificationsOff);
		QFETCH(QByteArray, document);
		QFETCH(QString, transferredTo);
		const QString file = fixture().writeFile("remote.ini", document);
		fixture().writeConfig("[proxy_0]\nreg_identity=sip:ann@example.org\nreg_proxy=<sip:example.org>\n" + account +
		                      (notificationsOff ? "[ui_sip:ann@example.org]\nnotifications_allowed=0\n" : "") +
		                      "[misc]\nconfig-uri=" + QUrl::fromLocalFile(file).toEncoded() + "\n");
		kestrova::sim::setRegistrar("example.org", {});
		fixture().start();
		const auto core = fixture().core();
		QCOMPARE(inCore<size_t>([&] { return core->getAccountList().size(); }), size_t(1));

		std::shared_ptr<kestrova::Call> call;
		runInCoreThread([&] { call = kestrova::sim::peer("sip:bob@remote.org")->call(core, "sip:ann@example.org"); });
		fixture().pump();
		const auto target = inCore<std::shared_ptr<const kestrova::Address>>([&] { return call->getTransferTarget(); });
		QCOMPARE(target ? QString::fromStdString(target->asStringUriOnly()) : QString(), transferredTo);
		if (transferredTo.isEmpty()) {
			QCOMPARE(inCore<kestrova::Call::State>([&] { return call->getState(); }),
			         kestrova::Call::State::IncomingReceived);
			QCOMPARE(mNotifier->cards(), 1);
		} else {
			QCOMPARE(mNotifier->cards(), 0);
		}
	}
};

ORVELLE_TEST(ProvisionedCallsTest)
#include "ProvisionedCallsTest.moc"
