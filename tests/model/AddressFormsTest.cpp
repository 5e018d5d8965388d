// Thousands of address forms, made from a fixed seed, through the roads a user's text takes to a
// call: the command a second start hands over (a link, a call command, either Base64-encoded,
// wrapped or not) and the New call field. Whatever the form, no piece of its password reaches a
// log line or a notice, and the call goes to the user and host the address parser reads from
// the form, or nowhere when it reads none.
#include "BusTestSupport.h"
#include "ToastWindow.h"

#include "app/utils/Utils.h"
#include "model/tool/ToolModel.h"

#include <QRandomGenerator>
#include <optional>

using namespace orvelle::test;

namespace {
// The password's marker: every piece of four characters holds a digit, so that no word of a log
// line or of a Base64 text is one by chance.
const QString Marker = QStringLiteral("Q7xK2mW9pZ4");
constexpr quint32 Seed = 20261218;
constexpr int FormCount = 3000;

QStringList markerPieces() {
	QStringList pieces;
	for (qsizetype at = 0; at + 4 <= Marker.size(); ++at)
		pieces << Marker.mid(at, 4);
	return pieces;
}

QString percentEscaped(const QString &text) {
	return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

// A road the text of a form takes, and the text the parser is asked about to know where the
// call should go; none when the road names no address (the call check is then left out).
struct Road {
	QString name;
	QString given;
	std::optional<QString> parsed;
	bool field = false; // the New call field rather than a command handed over
};

struct Form {
	QString text;                  // as typed in a field or given as a command's argument
	QString link;                  // as a link; empty when the form is none
	std::optional<QString> linked; // what the parser is asked about for the link
	bool provisioning = false;     // a provisioning address: handed over as fetch-config only
};

class FormGenerator {
public:
	explicit FormGenerator(quint32 seed) : mRandom(seed) {
	}

	Form next() {
		if (mRandom.bounded(12) == 0) return provisioningForm();
		Form form;
		const QString scheme =
		    pick({"sip", "sips", "tel", "callto", "sip-orvelle", "orvelle-sip", "sips-orvelle", "mailto", ""});
		const QString core = userInfo() + host();
		const bool sipScheme = scheme == "sip" || scheme == "sips";
		const bool own = scheme.contains("orvelle");
		// Headers on a SIP link; the program's own links carry their command in theirs.
		const QString headers = sipScheme ? pick({"", "", "?subject=hi", "?h=a@b"}) : QString();
		const QString uri = scheme.isEmpty() ? core : scheme + ":" + core + headers;
		form.text = displayed(uri, scheme);
		if (mRandom.bounded(10) == 0)
			form.text += pick({" ", ",", " and "}) + displayed("sip:" + userInfo() + host(), "sip");
		if (form.text == uri && !scheme.isEmpty()) {
			form.link = own ? uri + "?orvelle-action=call" : uri;
			// A link is called where the parser reads it as a SIP URI; a mail link is no call.
			if (scheme != "mailto") form.linked = "sip:" + form.link.mid(form.link.indexOf(':') + 1);
		}
		return form;
	}

private:
	QString pick(const QStringList &choices) {
		return choices.at(mRandom.bounded(int(choices.size())));
	}

	// The marker with characters that end an address elsewhere, raw or escaped, inside it.
	QString password() {
		static const QStringList specials{"@", "/", "#", "?", ";", ",", "&", ":", "%", " ", "\"", "<", ">", "`", "="};
		const int cut = 1 + mRandom.bounded(int(Marker.size()) - 1);
		QString middle;
		for (int i = mRandom.bounded(3); i > 0; --i) {
			const QString special = pick(specials);
			middle += mRandom.bounded(2) == 0 ? percentEscaped(special) : special;
		}
		return Marker.left(cut) + middle + Marker.mid(cut);
	}

	QString userInfo() {
		switch (mRandom.bounded(12)) {
		case 0:
			return QString(); // a host alone
		case 1:
			return user() + "@"; // no password
		default:
			return user() + ":" + password() + "@";
		}
	}

	QString user() {
		const QString inside = pick({"", "", "/", "?", ";", "&", "=", "/x?y;z&w=v"});
		return mRandom.bounded(8) == 0 ? QStringLiteral("+15550100") : "al" + inside + "ice";
	}

	QString host() {
		return pick({"example.org", "sip.example.org", "192.0.2.7", "[2001:db8::1]", "example.org", "[2001:db8::1]",
		             "[fe80::1%25eth0]", "[fe80::1%eth0]"}) +
		       pick({"", ":5060"}) + pick({"", "", "", ";transport=tls", ";x=a@b", ";user=phone"});
	}

	// With or without a display name, bare or quoted, and angle brackets.
	QString displayed(const QString &uri, const QString &scheme) {
		if (scheme == "mailto") return uri;
		switch (mRandom.bounded(5)) {
		case 0:
			return "Alice <" + uri + ">";
		case 1:
			return "\"Alice Smith\" <" + uri + ">";
		case 2:
			return "<" + uri + ">";
		default:
			return uri;
		}
	}

	Form provisioningForm() {
		Form form;
		form.text = "https://admin:" + password() + "@prov.example.org/c.xml" + pick({"", "?token=t0k3n"});
		form.provisioning = true;
		return form;
	}

	QRandomGenerator mRandom;
};

QString base64(const QString &text, bool wrapped) {
	QByteArray encoded = text.toUtf8().toBase64();
	if (wrapped) {
		for (qsizetype at = 76; at < encoded.size(); at += 77)
			encoded.insert(at, '\n');
		encoded += '\n';
	}
	return QString::fromLatin1(encoded);
}

// The roads of a form, each with what the parser is asked about to know where its call goes.
QList<Road> roadsOf(const Form &form) {
	QList<Road> roads;
	const auto handedOver = [&roads](const QString &name, const QString &command,
	                                 const std::optional<QString> &parsed) {
		roads.append({name, command, parsed});
		roads.append({name + ", Base64", base64(command, false), parsed});
		roads.append({name + ", Base64 wrapped", base64(command, true), parsed});
	};
	if (form.provisioning) {
		handedOver("fetch-config", "fetch-config=" + form.text, std::nullopt);
		return roads;
	}
	// The argument is the form itself when it needs no quotes, or quotes that it does not hold.
	const bool blank = form.text.contains(' ');
	const bool verbatim = blank ? !form.text.contains('"') : !form.text.startsWith('"');
	const QString argument = blank ? "\"" + form.text + "\"" : form.text;
	handedOver("call command", "call sip-address=" + argument,
	           verbatim ? std::optional<QString>(form.text) : std::nullopt);
	if (!form.link.isEmpty()) handedOver("link", form.link, form.linked.value_or(QString()));
	roads.append({"New call field", form.text, form.text, true});
	return roads;
}
} // namespace

class AddressFormsTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	// User and host of the address the parser reads from the text; empty when it reads none.
	QString readByTheParser(const QString &text) {
		return inCore<QString>([&] {
			const auto address = ToolModel::interpretUrl(text);
			return address ? QString::fromStdString(address->getUsername() + "@" + address->getDomain()) : QString();
		});
	}
	// User and host of each call placed since the last look, the calls ended.
	QStringList takeCalls() {
		const auto core = mFixture->core();
		const QStringList called = inCore<QStringList>([&] {
			QStringList result;
			for (const auto &call : core->getCalls()) {
				const auto remote = call->getRemoteAddress();
				result << QString::fromStdString(remote->getUsername() + "@" + remote->getDomain());
			}
			// Ended and released here, in the core thread, rather than waited for from outside.
			core->terminateAllCalls();
			for (int turn = 0; turn < 100 && (!core->getCalls().empty() || core->pendingCallbacks() > 0); ++turn)
				core->iterate();
			return result;
		});
		return called;
	}

private slots:
	void initTestCase() {
		// The second start's command reaches the interpreter through the application object, as in
		// the program. It lives on the stack of main: shared without ownership, for the process.
		static const QSharedPointer<App> self(App::getInstance(), [](App *) {});
		App::getInstance()->setSelf(self);
	}
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		setRegistrar(kestrova::sim::Registrar::Mode::Accept);
		mFixture->start();
		addAccount(*mFixture, "sip:ann@example.org", true);
		App::getInstance()->setCoreStarted(true);
	}
	void cleanup() {
		App::getInstance()->setCoreStarted(false);
		mFixture.reset();
	}

	void formsKeepTheirPasswordsAndAreCalledWhereTheParserReads() {
		const QStringList pieces = markerPieces();
		ToastWindow window;
		FormGenerator generator(Seed);
		QStringList failures;
		int failedForms = 0;
		int leakingForms = 0; // failed, a piece of the password shown
		int roadsTaken = 0;
		// Roads checked for their call: with one expected, and with none.
		int calledRoads = 0;
		int refusedRoads = 0;
		for (int index = 0; index < FormCount; ++index) {
			const Form form = generator.next();
			bool failed = false;
			bool leaked = false;
			for (const Road &road : roadsOf(form)) {
				++roadsTaken;
				const QString expected = road.parsed ? readByTheParser(*road.parsed) : QString();
				QStringList lines;
				{
					MessageCapture capture;
					if (road.field) {
						Utils::createCall(road.given);
					} else {
						emit App::getInstance()->receivedMessage(0, road.given.toUtf8());
					}
					// The UI thread's post to the core thread, then what the core thread posts back.
					syncCoreThread();
					QCoreApplication::processEvents();
					syncCoreThread();
					QCoreApplication::processEvents();
					lines = capture.all();
				}
				lines << window.toasts();
				window.window()->setProperty("toasts", QString());
				const QStringList called = takeCalls();
				QString fault;
				for (const QString &line : std::as_const(lines)) {
					for (const QString &piece : pieces)
						if (line.contains(piece)) fault = "the password's \"" + piece + "\" in: " + line;
				}
				leaked = leaked || !fault.isEmpty();
				if (road.parsed) ++(expected.isEmpty() ? refusedRoads : calledRoads);
				if (fault.isEmpty() && road.parsed) {
					const QStringList wanted = expected.isEmpty() ? QStringList() : QStringList{expected};
					if (called != wanted)
						fault = QString("called [%1] where the parser reads [%2]").arg(called.join(", "), expected);
				}
				if (fault.isEmpty()) continue;
				failed = true;
				if (failures.size() < 20)
					failures << QString("form %1, %2: `%3`: %4").arg(index).arg(road.name, road.given, fault);
			}
			if (failed) ++failedForms;
			if (leaked) ++leakingForms;
		}
		qInfo().noquote() << QString("%1 forms, %2 roads: %3 called, %4 refused by the parser")
		                         .arg(FormCount)
		                         .arg(roadsTaken)
		                         .arg(calledRoads)
		                         .arg(refusedRoads);
		// Both outcomes are well represented, or the forms would prove little.
		QVERIFY(calledRoads > 1000 && refusedRoads > 1000);
		QVERIFY2(failedForms == 0, qPrintable(QString("%1 of %2 forms failed, %3 of them showing a piece of the "
		                                              "password (seed %4, %5 roads); the first:\n%6")
		                                          .arg(failedForms)
		                                          .arg(FormCount)
		                                          .arg(leakingForms)
		                                          .arg(Seed)
		                                          .arg(roadsTaken)
		                                          .arg(failures.join('\n'))));
	}
};

ORVELLE_TEST(AddressFormsTest)
#include "AddressFormsTest.moc"
