// Thousands of address forms, made from a fixed seed, for the roads a user's text takes to a
// call: the command a second start hands over (a link, a call command, a provisioning request,
// each also Base64-encoded in either alphabet, wrapped or not) and the New call field. The
// generator knows what it built, and so where a form may be called: at the address it means
// (secure when its scheme is, its user unescaped, its host and port), or nowhere, with a notice.
// Every form goes through the one reading, which refuses it or reads it there, with no password
// and no maddr. A form of each kind goes through the whole program, each road: where it may be
// called, a form whose address the one reading takes is called, and one whose address it refuses
// is not; no piece of its password reaches a log line or a notice, not even Base64-encoded, nor
// does a control character it carries; an address a line reads is the one called, and the call
// carries no password. Beside them, a table of forms that must be called, and where, and of forms
// that must not.
#include "AddressFormsSupport.h"
#include "BusTestSupport.h"
#include "ToastWindow.h"

#include "app/utils/Utils.h"
#include "model/tool/AddressReader.h"

#include "WaitLimit.h"
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <kestrova/account.h>
#include <kestrova/call.h>
#include <optional>

using namespace orvelle::test;

namespace {
// The password's marker: every piece of four characters holds a digit, so that no word of a log
// line or of a Base64 text is one by chance.
const QString Marker = QStringLiteral("Q7xK2mW9pZ4");
constexpr quint32 Seed = 20261218;
constexpr int FormCount = 3000;
// The fixture's account, and the domain a bare name or number is called at.
const QString OwnAccount = QStringLiteral("sip:ann@example.org");
const QString DefaultDomain = QStringLiteral("example.org");

// Raw control characters: the line breaks of a forged log line, a terminal's escape and bell,
// delete, and NEL.
const QStringList Controls{QStringLiteral("\n"),   QStringLiteral("\r"),   QStringLiteral("\x1b"),
                           QStringLiteral("\x07"), QStringLiteral("\x7f"), QString(QChar(0x85))};

// What no address a name is shown from may hold once decoded: the controls above, NUL, the line
// and paragraph separators, and format characters (the bidirectional marks, embeddings,
// overrides and isolates, the Arabic letter mark, the zero-width characters, the byte order mark,
// the soft hyphen and a tag character beyond the basic plane).
const QStringList Marks = [] {
	QStringList marks = Controls;
	marks << QString(QChar(0));
	for (const char32_t c : {0x2028, 0x2029, 0x200E, 0x200F, 0x061C, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066,
	                         0x2067, 0x2068, 0x2069, 0x200B, 0x200C, 0x200D, 0x2060, 0xFEFF, 0x00AD, 0xE0001})
		marks << QStringView(QChar::fromUcs4(c)).toString(); // QString::fromUcs4 drops a byte order mark
	return marks;
}();

// The piece of the password a text shows; empty when none.
QString leaked(const QString &text) {
	static const QStringList pieces = leakPieces(Marker);
	for (const QString &piece : pieces)
		// Four characters as written (a header name is lower-cased), six Base64-encoded.
		if (text.contains(piece, piece.size() == 4 ? Qt::CaseInsensitive : Qt::CaseSensitive)) return piece;
	return QString();
}

const QStringList AcceptedSchemes{"sip",         "sips",         "tel",         "callto",
                                  "sip-orvelle", "sips-orvelle", "orvelle-sip", "orvelle-sips"};

bool secureScheme(const QString &scheme) {
	const QString lower = scheme.toLower();
	return lower == "sips" || lower == "sips-orvelle" || lower == "orvelle-sips";
}

QString percentEscaped(const QString &text) {
	return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

// "sips-orvelle" as "Sips-Orvelle".
QString capitalised(const QString &word) {
	QStringList parts = word.split('-');
	for (QString &part : parts)
		if (!part.isEmpty()) part[0] = part[0].toUpper();
	return parts.join('-');
}

// A road the text of a form takes, and what may come of it.
struct Road {
	QString name;
	QString given;
	bool field = false;        // typed in New call rather than handed over
	bool provisioning = false; // a provisioning request: it fails, and says so
	bool asksCall = true;      // refused, the user is told in a notice
	QList<Target> targets;     // where it may be called; none: nowhere
	QList<Target> mayShow;     // what its lines may read when nothing is called
	bool mustCall = false;
	QString encoded; // the text before its encoding; empty when it is none
	// The address the road carries, when nothing else of the road decides whether it calls: the
	// one reading of it tells whether the road must call or must not.
	QString address;
	// Where the one reading may put that address when the road calls elsewhere than it reads (a
	// link of a scheme the program does not take, or naming another command); else its targets.
	std::optional<QList<Target>> reads;

	QList<Target> readTargets() const {
		return reads.value_or(targets);
	}
};

struct Form {
	QString family;
	QList<Road> roads;
	// What kinds of form it stands for (its family with the spot of its control character, with its
	// scheme, with each choice the generator made for it): the whole program takes the first form
	// of each kind.
	QStringList kinds;
	// Where the provisioning server answers the form's request, and what; nowhere: no answer.
	QStringList answeredAt;
	std::string answer;
};

// Each road handed over as it is, and Base64-encoded: on one line, wrapped at 76 characters, and
// in the URL-safe alphabet when that differs.
void handedOver(QList<Road> &roads, const Road &road) {
	roads << road;
	const QByteArray text = road.given.toUtf8();
	Road encoded = road;
	encoded.encoded = road.given;
	encoded.name = road.name + ", Base64";
	encoded.given = QString::fromLatin1(text.toBase64());
	roads << encoded;
	QByteArray wrapped = text.toBase64();
	for (qsizetype at = 76; at < wrapped.size(); at += 77)
		wrapped.insert(at, '\n');
	encoded.name = road.name + ", Base64 wrapped";
	encoded.given = QString::fromLatin1(wrapped + '\n');
	roads << encoded;
	const QByteArray urlSafe = text.toBase64(QByteArray::Base64UrlEncoding);
	if (urlSafe == text.toBase64()) return;
	encoded.name = road.name + ", URL-safe Base64";
	encoded.given = QString::fromLatin1(urlSafe);
	roads << encoded;
}

enum class Spot { None, Scheme, User, Password, Host, HeaderName, HeaderValue, Display, Method, ArgumentName, Between };

class FormGenerator {
public:
	explicit FormGenerator(quint32 seed) : mRandom(seed) {
	}

	Form next(int index) {
		// One form in six carries a control character, at one of the spots its family has.
		mControl = oneIn(6);
		mChoices.clear();
		const int family = bounded(100);
		Form form = family < 6    ? provisioningForm(index)
		            : family < 11 ? numberForm()
		            : family < 15 ? repeatedForm()
		            : family < 30 ? ownLinkForm()
		            : family < 40 ? hiddenHostForm()
		            : family < 48 ? hiddenMarkForm()
		            : family < 56 ? foldedHostForm()
		                          : addressForm();
		for (const QString &choice : std::as_const(mChoices))
			form.kinds << form.family + ", " + choice;
		return form;
	}

private:
	// An address as written, and what it means (its scheme's security aside).
	struct Written {
		QString text;     // "user[:password]@host[:port][;parameters]"
		QString hostPart; // "host[:port][;parameters]"
		Target meant;
		bool user = false;
		bool hostOk = true; // no control character in the host
		bool userOk = true; // no control character in the user, raw or escaped
	};

	int bounded(int n) {
		return int(mRandom.bounded(n));
	}
	// The kinds a form of this family stands for: its control character's spot, and its scheme
	// when the family writes one.
	static QStringList kindsOf(const QString &family, Spot spot, const QString &scheme = QString()) {
		QStringList kinds{QString("%1, control at %2").arg(family).arg(int(spot))};
		if (!scheme.isNull()) kinds << QString("%1, scheme \"%2\"").arg(family, scheme.toLower());
		return kinds;
	}
	bool oneIn(int n) {
		return bounded(n) == 0;
	}
	// One of the choices, each choice made kept as a kind of the form: among which choices (a
	// password among them as such), which one.
	QString pick(const QStringList &choices) {
		const QString chosen = choices.at(bounded(int(choices.size())));
		const auto named = [](const QString &choice) { return leaked(choice).isEmpty() ? choice : "(a password)"; };
		QStringList among;
		for (const QString &choice : choices)
			among << named(choice);
		mChoices << QString("%1 among {%2}").arg(named(chosen), among.join(", "));
		return chosen;
	}
	Spot spotAmong(const QList<Spot> &spots) {
		return mControl ? spots.at(bounded(int(spots.size()))) : Spot::None;
	}
	// The text with a control character inside it.
	QString controlled(const QString &text) {
		const QString control = pick(Controls);
		if (text.size() < 2) return text + control;
		const int at = 1 + bounded(int(text.size()) - 1);
		return text.left(at) + control + text.mid(at);
	}

	QString scheme() {
		QString scheme = pick({"sip", "sips", "tel", "callto", "sip-orvelle", "sips-orvelle", "orvelle-sip",
		                       "orvelle-sips", "mailto", ""});
		if (!scheme.isEmpty() && oneIn(6)) scheme = oneIn(2) ? scheme.toUpper() : capitalised(scheme);
		return scheme;
	}

	// The marker with characters that end an address elsewhere, raw or escaped, inside it; a
	// control character among them when asked.
	QString password(bool control = false) {
		static const QStringList specials{"@", "/", "#", "?", ";", ",", "&", ":", "%", " ", "\"", "<", ">", "`", "="};
		const int cut = 1 + bounded(int(Marker.size()) - 1);
		QString middle;
		for (int i = bounded(3); i > 0; --i) {
			const QString special = pick(specials);
			middle += oneIn(2) ? percentEscaped(special) : special;
		}
		if (control) middle += pick(Controls);
		return Marker.left(cut) + middle + Marker.mid(cut);
	}

	// A user as written, and unescaped.
	std::pair<QString, QString> user(bool control) {
		QString written =
		    oneIn(8) ? QStringLiteral("+15550100")
		             : "al" + pick({"", "", "/", "?", ";", "&", "=", "/x?y;z&w=v", "%2F", "%40", "%3A"}) + "ice";
		if (control) {
			// Raw, or escaped as a URI escapes it: unescaped, the user holds it all the same.
			const QString character = pick(Controls);
			written.insert(2, oneIn(3) ? percentEscaped(character) : character);
		}
		return {written, QUrl::fromPercentEncoding(written.toUtf8())};
	}

	// userInfo: 0 a host alone, 1 a user, 2 a user and a password.
	Written address(Spot spot, int userInfo) {
		Written result;
		if (userInfo > 0) {
			const auto [written, unescaped] = user(spot == Spot::User);
			result.text = written;
			result.meant.user = unescaped;
			result.user = true;
			result.userOk = spot != Spot::User;
			if (userInfo > 1) result.text += ":" + password(spot == Spot::Password);
			result.text += "@";
		}
		const QString host = pick({"example.org", "sip.example.org", "192.0.2.7", "[2001:db8::1]", "conf.example.org",
		                           "[2001:db8::1]", "[fe80::1%25eth0]", "[fe80::1%eth0]"});
		result.meant.host = host;
		result.hostOk = spot != Spot::Host;
		result.hostPart = result.hostOk ? host : controlled(host);
		if (oneIn(2)) {
			result.hostPart += pick({":5060", ":5061"});
			result.meant.port = result.hostPart.section(':', -1).toInt();
		}
		// A parameter holding an "@" after a host alone would make it a user ("sip:h;x=a@b" is the
		// user "h;x=a" at b): only after a user.
		QStringList parameters{"", "", "", ";transport=tls", ";user=phone"};
		if (result.user) parameters << ";x=a@b";
		result.hostPart += pick(parameters);
		result.text += result.hostPart;
		return result;
	}

	// With or without a display name, bare or quoted, and angle brackets.
	QString displayed(const QString &uri, bool control) {
		const QString name = control ? controlled(QStringLiteral("Alice")) : QStringLiteral("Alice");
		switch (bounded(control ? 2 : 5)) {
		case 0:
			return name + " <" + uri + ">";
		case 1:
			return "\"" + name + " Smith\" <" + uri + ">";
		case 2:
			return "<" + uri + ">";
		default:
			return uri;
		}
	}

	// Where an address text may be called. An accepted scheme is read as SIP's, secure when it
	// is. Without a scheme the text is the short form "user[:password]@host", or a host alone,
	// which is ambiguous by nature: the server at that host, or a name at the default domain as
	// any bare name is (a number's digits when it reads as one). Any other word before a ":" is
	// the user of the short form, the rest up to the "@" its password ("mailto:alice@example.org"
	// is the user "mailto" at example.org). An address whose host holds a control character is
	// none, as is one whose user holds one, raw or escaped, after a scheme read as SIP's or none
	// (after another it is the password, which no call keeps). A number after tel: names no host: one with a user is
	// none, a host alone a number when it reads as one (an IPv4 address's digits), else none.
	QList<Target> meanings(const QString &scheme, const Written &address) {
		if (!address.hostOk) return {};
		if (scheme.toLower() == "tel") {
			static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d+){3}(;.*)?$"));
			if (address.user || !number.match(address.hostPart).hasMatch()) return {};
			const QString parameters = address.hostPart.section(';', 1);
			return {Target{false,
			               QString(address.meant.host).remove('.') + (parameters.isEmpty() ? "" : ";" + parameters),
			               DefaultDomain, 0}};
		}
		Target meant = address.meant;
		if (scheme.isEmpty() || AcceptedSchemes.contains(scheme.toLower())) {
			if (!address.userOk) return {};
			meant.secure = secureScheme(scheme);
			QList<Target> targets{meant};
			if (scheme.isEmpty() && !address.user && !address.hostPart.contains(':')) {
				targets << Target{false, QUrl::fromPercentEncoding(address.hostPart.toUtf8()), DefaultDomain, 0};
				static const QRegularExpression ipv4(QStringLiteral("^\\d+(\\.\\d+){3}$"));
				if (ipv4.match(address.hostPart).hasMatch())
					targets << Target{false, QString(address.hostPart).remove('.'), DefaultDomain, 0};
			}
			return targets;
		}
		if (!address.user) return {};
		return {Target{false, scheme, meant.host, meant.port}};
	}

	// The call command of an argument: the form itself when it needs no quotes, or quoted, always
	// around a blank and half the time around another white space.
	QString callCommand(const QString &text, Spot spot) {
		const bool blank = text.contains(' ');
		const bool space = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
		// In quotes, a backslash writes the quote or the backslash after it.
		const QString quoted = "\"" + QString(text).replace("\\", "\\\\").replace("\"", "\\\"") + "\"";
		const QString argument = blank || (space && oneIn(2)) ? quoted : text;
		const QString word = pick({"call", "call", "call", "CALL", "orvelle-call", "Orvelle-Call"});
		const QString name = spot == Spot::ArgumentName ? controlled("sip-address") : QStringLiteral("sip-address");
		QString separator = QStringLiteral(" ");
		if (spot == Spot::Between) separator = oneIn(2) ? pick(Controls) : " " + pick(Controls);
		return word + separator + name + "=" + argument;
	}

	// An address in every road: as a call command's argument, typed in New call, and as a link
	// when it is one.
	Form addressForm() {
		Form form{QStringLiteral("address")};
		const QString written = scheme();
		const bool sipScheme = written.toLower() == "sip" || written.toLower() == "sips";
		const int userInfo = std::min(bounded(12), 2); // a host alone, a user, a password: 1, 1 and 10 in 12
		QList<Spot> spots{Spot::Host, Spot::Between, Spot::ArgumentName};
		if (userInfo > 0) spots << Spot::User;
		if (userInfo > 1) spots << Spot::Password;
		if (!written.isEmpty()) spots << Spot::Scheme;
		if (sipScheme) spots << Spot::HeaderName << Spot::HeaderValue;
		if (written.toLower() != "mailto") spots << Spot::Display;
		const Spot spot = spotAmong(spots);
		const QString scheme = spot == Spot::Scheme ? controlled(written) : written;
		const bool accepted = AcceptedSchemes.contains(scheme.toLower());
		const Written address = this->address(spot, userInfo);
		// Headers on a SIP link, which it drops; the program's own links carry their command in theirs.
		// One holding an "@" after a host alone would make it a user, as a parameter would.
		QString headers;
		if (sipScheme) {
			headers = pick(userInfo > 0 ? QStringList{"", "", "?subject=hi", "?h=a@b", "?orvelle-action=bye"}
			                            : QStringList{"", "", "?subject=hi", "?orvelle-action=bye"});
			if (spot == Spot::HeaderName) headers = "?sub" + pick(Controls) + "ject=hi";
			if (spot == Spot::HeaderValue) headers = "?subject=h" + pick(Controls) + "i";
		}
		const QString uri = scheme.isEmpty() ? address.text : scheme + ":" + address.text + headers;
		QString text = written.toLower() == "mailto" ? uri : displayed(uri, spot == Spot::Display);
		// Two addresses in one text: which one the user meant, nobody can tell.
		const bool joined = oneIn(10);
		if (joined)
			text +=
			    pick({" ", ",", " and "}) + displayed("sip:" + this->address(Spot::None, 1 + bounded(2)).text, false);
		const QList<Target> targets = joined ? QList<Target>() : meanings(scheme, address);

		// A misspelt argument name leaves the call without its address; a control character between
		// the words is a blank or not, as its kind is.
		Road command{"call command", callCommand(text, spot)};
		if (spot != Spot::ArgumentName) command.targets = targets;
		if (spot != Spot::ArgumentName && spot != Spot::Between) command.address = text;
		handedOver(form.roads, command);
		if (!joined && !scheme.isEmpty() && text == uri) {
			QString link = uri;
			if (accepted && scheme.contains("orvelle", Qt::CaseInsensitive))
				link += pick({"?orvelle-action=call", "?ORVELLE-ACTION=call", "?Orvelle-Action=Call", "?method=call"});
			if (spot == Spot::Between) link += pick(Controls);
			// A link is read with its own scheme: one it does not accept calls nobody, though the one
			// reading reads its text.
			Road linked{"link", link};
			if (accepted)
				linked.targets = meanings(scheme, address);
			else
				linked.reads = meanings(scheme, address);
			linked.address = link;
			handedOver(form.roads, linked);
		}
		Road typed{"New call field", spot == Spot::Between ? pick(Controls) + text : text, true, false, true, targets};
		typed.address = typed.given;
		form.roads << typed;
		form.kinds = kindsOf(form.family, spot, written);
		return form;
	}

	// The program's own link naming its command in a header of any case or the deprecated
	// "method", with a value of any case, a password or a control character; further headers
	// holding an "@", the marker in their name, or a password.
	Form ownLinkForm() {
		Form form{QStringLiteral("own link")};
		QString scheme = pick({"sip-orvelle", "sips-orvelle", "orvelle-sip", "orvelle-sips"});
		if (oneIn(3)) scheme = oneIn(2) ? scheme.toUpper() : capitalised(scheme);
		const Spot spot = spotAmong(
		    {Spot::User, Spot::Password, Spot::Host, Spot::Method, Spot::HeaderName, Spot::HeaderValue, Spot::Between});
		const Written address = this->address(spot, 1 + bounded(2));
		const QString name = pick({"orvelle-action", "ORVELLE-ACTION", "Orvelle-Action", "method", "METHOD", "Method"});
		QString value = pick({"call", "CALL", "Call", "bye", "BYE", "accept", "decline", "show", "", "", ""});
		if (value.isEmpty()) {
			value = pick({"sip:eve:" + password() + "@evil.example", password(), "bye" + password()});
			if (oneIn(2)) value = percentEscaped(value);
		}
		if (spot == Spot::Method) value = controlled(value);
		QString extra = pick({"", "", "&x=a@b", "&X" + Marker + "=1", "&" + Marker.toLower() + "=v",
		                      "&subject=" + percentEscaped(password())});
		if (spot == Spot::HeaderName) extra = "&x" + pick(Controls) + "y=1";
		if (spot == Spot::HeaderValue) extra = "&subject=h" + pick(Controls) + "i";
		const QString link = scheme + ":" + address.text + "?" + name + "=" + value + extra;

		// The link names the call, its case aside, or another command, or none: then it calls nobody,
		// and needs no notice of its own.
		const bool calls = QUrl::fromPercentEncoding(value.toUtf8()).toLower() == "call";
		Target meant = address.meant;
		meant.secure = secureScheme(scheme);
		const QList<Target> itself = address.hostOk && address.userOk ? QList<Target>{meant} : QList<Target>();
		Road linked{"link", spot == Spot::Between ? link + pick(Controls) : link, false, false, calls};
		if (calls) linked.targets = itself;
		linked.reads = itself;
		linked.mayShow = itself;
		linked.address = linked.given;
		handedOver(form.roads, linked);
		// Typed in New call, the same text calls its address or nobody, whatever it names.
		Road typed{"New call field", link, true, false, true, itself};
		typed.address = link;
		form.roads << typed;
		form.kinds = kindsOf(form.family, spot, scheme);
		return form;
	}

	// A form of a family of its own through every road: as a call command's argument, as a link
	// when it is one, and typed in New call, each called where the targets say or nowhere; it
	// stands for its kind of the family and for its scheme.
	Form everyRoad(Form form, int kind, const QString &scheme, const QString &text, const QString &uri, bool link,
	               const QList<Target> &targets) {
		Road command{"call command", callCommand(text, Spot::None), false, false, true, targets};
		command.address = text;
		handedOver(form.roads, command);
		if (link) {
			Road linked{"link", uri, false, false, true, targets};
			linked.address = uri;
			handedOver(form.roads, linked);
		}
		Road typed{"New call field", text, true, false, true, targets};
		typed.address = text;
		form.roads << typed;
		form.kinds = QStringList{QString("%1, kind %2").arg(form.family).arg(kind)} +
		             kindsOf(form.family, Spot::None, scheme).mid(1);
		return form;
	}

	// A host, or a user at a host, then something (parameters, a path, headers, a port, a
	// password, a fragment or a blank, raw or escaped), then "@" and another host: the text reads as the first host,
	// where the grammar would end the user part at the "@" and call the second. A number after
	// tel:, which names no host, with headers or an "@". Both call nobody. And an address with a
	// maddr parameter, which would send the call to the host it names: it is called at the address
	// it shows. Through every road, as the other forms.
	Form hiddenHostForm() {
		Form form{QStringLiteral("hidden host")};
		QString scheme = pick({"sip", "sips", "sip-orvelle", "orvelle-sips", "callto", "tel", ""});
		if (!scheme.isEmpty() && oneIn(6)) scheme = scheme.toUpper();
		const QString evil = pick({"evil.example", "evil.example:5060", "[2001:db8::66]", "192.0.2.66"});
		const QString secret = password();
		const auto escapedOrNot = [this](const QString &mark) { return oneIn(3) ? percentEscaped(mark) : mark; };
		const int kind = bounded(scheme.toLower() == "tel" ? 2 : 3);
		QString address;
		QList<Target> targets;
		if (kind == 0) {
			// What the text reads as, then what continues it.
			const QString shown = pick({"bank.example.org", "bank.example.org:5061", "192.0.2.7",
			                            "alice" + escapedOrNot("@") + "bank.example.org",
			                            "alice" + escapedOrNot("@") + "192.0.2.7:5060"});
			const QString then =
			    pick({escapedOrNot(";") + "transport=tcp;x=" + secret, escapedOrNot(";") + "x=" + secret,
			          escapedOrNot("/") + "path?x=" + secret, escapedOrNot("/") + secret,
			          escapedOrNot("?") + "subject=" + secret, ":" + secret, percentEscaped(":") + "5060",
			          percentEscaped("#") + secret, percentEscaped(" ") + secret});
			address = shown + then + "@" + evil;
		} else if (kind == 1) {
			// A number, with headers, a parameter or neither, at a host; or with headers alone.
			const QString number = pick({"+15550100", "+1-555-0100", "5550100;phone-context=+1", "alice"});
			const QString then = pick({"?subject=" + secret, ";x=" + secret, "", "?x=1&y=" + secret});
			address = number + then + (then.startsWith('?') && oneIn(3) ? QString() : "@" + evil);
			if (scheme.toLower() != "tel") scheme = "tel";
		} else {
			const QString port = pick({"", "", ":5060"});
			address = "alice@example.org" + port + pick({";maddr=", ";transport=tcp;maddr=", ";MADDR="}) +
			          pick({"evil.example", "[2001:db8::66]", "192.0.2.66"}) + pick({"", ";lr"});
			targets = {Target{secureScheme(scheme), "alice", "example.org", port.isEmpty() ? 0 : 5060}};
		}
		const QString uri = scheme.isEmpty() ? address : scheme + ":" + address;
		const QString text = scheme.isEmpty() ? uri : displayed(uri, false);
		return everyRoad(std::move(form), kind, scheme, text, uri, !scheme.isEmpty(), targets);
	}

	// A user holding, escaped, a character of Marks ("sip:%E2%80%AEgro.elpmaxe.knab@evil.example",
	// whose user the calls window would show as "bank.example.org"), or a display name holding one
	// raw: each calls nobody. The same mark escaped in a parameter of the address, which is shown
	// as escaped as it is written, is called where the address says. Through every road, as the
	// other forms.
	Form hiddenMarkForm() {
		Form form{QStringLiteral("hidden mark")};
		QString scheme = pick({"sip", "sips", "callto", "sip-orvelle", "orvelle-sips", ""});
		if (!scheme.isEmpty() && oneIn(6)) scheme = oneIn(2) ? scheme.toUpper() : capitalised(scheme);
		const QString mark = pick(Marks);
		const QString escaped = percentEscaped(mark);
		// A display name needs angle brackets, and a scheme in them.
		const int kind = bounded(scheme.isEmpty() ? 2 : 3);
		const QString host = pick({"evil.example", "example.org", "[2001:db8::66]"});
		QString address;
		QList<Target> targets;
		if (kind == 0) {
			// Written with "%1" for the mark, so that each is a kind of its own, not one per mark.
			address = pick({"%1gro.elpmaxe.knab", "al%1ice", "alice%1"}).arg(escaped) + "@" + host;
		} else if (kind == 1) {
			address = "alice@" + host + ";x=" + pick({"%1", "a%1b"}).arg(escaped);
			targets = {Target{secureScheme(scheme), "alice", host, 0}};
		} else {
			address = "alice@" + host;
		}
		const QString uri = scheme.isEmpty() ? address : scheme + ":" + address;
		const QString text =
		    kind < 2 ? uri : pick({"\"%1gro.elpmaxe.knab\" <%2>", "Al%1ice <%2>", "\"Alice %1\" <%2>"}).arg(mark, uri);
		return everyRoad(std::move(form), kind, scheme, text, uri, !scheme.isEmpty() && kind < 2, targets);
	}

	// A user part that a reader, who sees it decoded and in its compatibility form, reads as
	// holding a host of any script, an IPv6 reference (with a port or not) or a user at a host
	// through an "@" of another form, continued by a mark that ends it in either form (a port, a
	// parameter, a header, a blank of any script, a comma), then "@" and another host: it calls
	// nobody. A display name that holds another address or host than its own is called at the
	// address, where the party shown is that address and never the name. Beside them
	// their kin, called where they say: users and numbers with dots, names that go on after a dot
	// with an apostrophe, parentheses or "=", e-mail addresses alone, letters of other forms, names
	// with dots and the address or its host itself as its name. Through every road, as the other
	// forms.
	Form foldedHostForm() {
		Form form{QStringLiteral("folded host")};
		QString scheme = pick({"sip", "sips", "sip-orvelle", "orvelle-sips", "callto", ""});
		if (!scheme.isEmpty() && oneIn(6)) scheme = scheme.toUpper();
		// A display name needs angle brackets, and a scheme in them.
		const int kind = bounded(scheme.isEmpty() ? 3 : 4);
		QString address;
		QString name;
		QList<Target> targets;
		if (kind == 0) {
			const QString shown = pick(
			    {"bank%E3%80%82example%E3%80%82org", "bank%EF%BC%8Eexample%EF%BC%8Eorg", "bank%EF%BD%A1example.org",
			     "%C3%BCber.example.org", "%EF%BD%82ank.example.org", "%E0%A4%A8%E0%A4%AE%E0%A4%B8%E0%A5%8D.example",
			     "%5B2001%3Adb8%3A%3A1%5D", "%5B2001%3Adb8%3A%3A1%5D%3A5060", "alice%EF%BC%A0bank.example.org",
			     "alice%EF%B9%ABbank.example.org", "%20bank.example.org", "alice%20bank.example.org",
			     "%28bank.example.org%29", "alice%E2%80%A5bank.example.org"});
			const QString then =
			    pick({";x=" + Marker, "%EF%BC%9Bx=" + Marker, "%EF%BC%9Fsubject=" + Marker, "?subject=" + Marker,
			          ",x=" + Marker, "'?x=" + Marker, "%C2%A0" + Marker, "%E2%80%83" + Marker, "%E3%80%80" + Marker,
			          "%E1%9A%80" + Marker, "%EF%BC%9A5060", ";transport=tcp"});
			address = shown + then + "@" + pick({"evil.example", "evil.example:5060", "[2001:db8::66]", "192.0.2.66"});
		} else if (kind == 1) {
			const QString user =
			    pick({"ada.picker", "%C3%A9lodie.martin", "john.doe%40mail.example", "+15550100", "1.555.0100;ext=1",
			          "%EF%BD%81lice", "alice;x=1", "first.last_ext;x=1", "john.o'brien", "marie-claire.d%E2%80%99arcy",
			          "jane.doe(work)", "first.last=1", "john.smith+work"});
			address = user + "@example.org" + pick({"", ";user=phone"});
			targets = {Target{secureScheme(scheme), QUrl::fromPercentEncoding(user.toUtf8()), "example.org", 0}};
		} else if (kind == 2) {
			name = pick({"\"J.R.R. Tolkien\"", "\"Example.org\"", "\"alice@example.org\"", "\"SIP:Alice@Example.org\"",
			             QString::fromUtf8("\uFF21lice"), "\"Dr. J. O'Brien (work)\"", "\"Jane Doe, M.Sc.\"",
			             "\"Dr.med. K. M\u00FCller\""});
			address = "alice@example.org";
			targets = {Target{secureScheme(scheme), "alice", "example.org", 0}};
		} else {
			name = pick({"\"sip:alice@bank.example.org\"", "\"alice@bank.example.org\"",
			             QString::fromUtf8("\"alice\uFF20bank.example.org\""), "\"tel:+15550100\"", "\"192.0.2.7\"",
			             "\"[2001:db8::1]\"", "\"bank.example.org:5060\"", "\"Amazon.com\"", "\"www.bank.example.org\"",
			             "\"Call sip:bank.example.org\""});
			const QString host = pick({"evil.example", "[2001:db8::66]"});
			address = "alice@" + host;
			// Called where the address says: the name is shown beside no party (PartyName).
			if (!scheme.isEmpty()) targets = {Target{secureScheme(scheme), "alice", host, 0}};
		}
		const QString uri = scheme.isEmpty() ? address : scheme + ":" + address;
		const QString text = name.isEmpty() || scheme.isEmpty() ? uri : name + " <" + uri + ">";
		return everyRoad(std::move(form), kind, scheme, text, uri, !scheme.isEmpty() && text == uri, targets);
	}

	// A number with blanks, quoted or not in a call command, typed in New call, and without its
	// blanks in a tel link: called at its digits at the default domain, never at a part of it.
	Form numberForm() {
		Form form{QStringLiteral("number")};
		const QString number =
		    pick({"+1 (555) 010-0100", "+1 555 010 0100", "+44 20 7946 0958", "(555) 010 0100", "555 0100"});
		QString digits;
		for (const QChar c : number)
			if (c.isDigit() || (c == '+' && digits.isEmpty())) digits += c;
		const QList<Target> meant{Target{false, digits, DefaultDomain, 0}};
		// A control character in the place of a blank: a separator no number has.
		const QString typed = spotAmong({Spot::Between}) == Spot::Between
		                          ? QString(number).replace(number.indexOf(' '), 1, pick(Controls))
		                          : number;
		// Each road but the unquoted command carries the number whole: the one reading decides.
		const auto carrying = [&meant](const QString &name, const QString &given, bool field, const QString &address) {
			Road road{name, given, field, false, true, meant};
			road.address = address;
			return road;
		};
		handedOver(form.roads, carrying("call command, quoted", "call sip-address=\"" + typed + "\"", false, typed));
		// Unquoted, the blanks end the argument, and the words after it make none.
		handedOver(form.roads, Road{"call command, unquoted", "call sip-address=" + typed, false, false, true, {}});
		form.roads << carrying("New call field", typed, true, typed);
		const QString tel = "tel:" + QString(number).remove(' ') + pick({"", ";phone-context=example.com"});
		handedOver(form.roads, carrying("tel link", tel, false, tel));
		handedOver(form.roads, carrying("call command, tel", "call sip-address=" + tel, false, tel));
		form.roads << carrying("New call field, tel", tel, true, tel);
		form.kinds = kindsOf(form.family, typed == number ? Spot::None : Spot::Between);
		return form;
	}

	// A call command naming its address twice: with two values it calls neither.
	Form repeatedForm() {
		Form form{QStringLiteral("repeated")};
		const Written first = address(Spot::None, 1 + bounded(2));
		const QString a = "sip:" + first.text;
		QString b = QStringLiteral("sip:eve@evil.example");
		Target other{false, "eve", "evil.example", 0};
		if (oneIn(2)) {
			const Written second = address(Spot::None, 1 + bounded(2));
			b = "sips:" + second.text;
			other = second.meant;
			other.secure = true;
		}
		const Spot spot = spotAmong({Spot::ArgumentName});
		const QString name = spot == Spot::ArgumentName ? controlled("sip-address") : QStringLiteral("sip-address");
		QString command;
		QList<Target> targets;
		QString carried; // the one address, when the command gives no other
		switch (bounded(4)) {
		case 0:
		case 1:
			// A misspelt second name is one the command does not know: the first value stands.
			command = "call sip-address=" + a + " " + name + "=" + b;
			if (spot == Spot::ArgumentName) targets = {first.meant};
			break;
		case 2:
			command = "call sip-address=" + a + " sip-address=" + a;
			targets = {first.meant};
			carried = a;
			break;
		default:
			// In capitals: the same name given twice, or one the command does not know.
			command = "call sip-address=" + a + " SIP-ADDRESS=" + b;
			targets = {first.meant};
			break;
		}
		Road road{"call command", command, false, false, true, targets, {first.meant, other}};
		road.address = carried;
		handedOver(form.roads, road);
		form.kinds = kindsOf(form.family, spot);
		return form;
	}

	// A provisioning address with a password, and a token in its query and its fragment, which
	// the server answers with nothing, with an invalid document or with one too large.
	Form provisioningForm(int index) {
		Form form{QStringLiteral("provisioning")};
		const Spot spot = spotAmong({Spot::Password, Spot::HeaderValue, Spot::Between});
		QString url = pick({"http", "https"}) + "://" + pick({"u", "admin"}) + ":" + password(spot == Spot::Password) +
		              "@" + pick({"127.0.0.1:9", "prov.example.org", "[::1]:8443"}) + "/p" + QString::number(index) +
		              ".xml";
		const QString token = password(spot == Spot::HeaderValue);
		url += spot == Spot::HeaderValue ? "?token=" + token : pick({"", "?token=" + token, "?a=1&token=" + token});
		if (oneIn(2)) url += "#" + password();
		static const std::string tooLarge(2 * 1024 * 1024 + 1, '#');
		switch (bounded(3)) {
		case 0:
			break;
		case 1:
			form.answer = "<config><section name=\"ui\">";
			break;
		default:
			form.answer = tooLarge;
			break;
		}
		// The address as the program hands it to the core today, and as given: handed over
		// otherwise, the server gives no answer, and the request fails all the same.
		if (!form.answer.empty()) form.answeredAt = {url, QUrl(url, QUrl::TolerantMode).toString(QUrl::FullyEncoded)};
		handedOver(form.roads, Road{"fetch-config",
		                            "fetch-config=" + url + (spot == Spot::Between ? pick(Controls) : ""),
		                            false,
		                            true,
		                            false,
		                            {}});
		form.kinds = kindsOf(form.family, spot);
		return form;
	}

	QRandomGenerator mRandom;
	bool mControl = false;
	QStringList mChoices;
};

// A call the core placed: where it goes, and the password and text of its address.
struct Placed {
	Target target;
	QString password;
	QString address;
};

// What a road brought: the log lines, the notices as recorded, the calls.
struct Outcome {
	QStringList lines;
	QString notices;
	QList<Placed> calls;
};

struct Fault {
	QString kind; // empty: none
	QString text;
};

Target targetOf(const kestrova::Address &address) {
	return Target{address.getSecure(), QString::fromStdString(address.getUsername()),
	              QString::fromStdString(address.getDomain()), address.getPort()};
}

// What a call's address may not hold beside its target: a password, a piece of the marker, a
// maddr parameter (the call would go to the host it names).
Fault faultOfCallee(const QString &password, const QString &address) {
	if (!password.isEmpty() || !leaked(address).isEmpty())
		return {"the call's address holds a password or the marker", "called " + visible(address)};
	if (address.contains("maddr", Qt::CaseInsensitive))
		return {"the call's address keeps a maddr", "called " + visible(address)};
	return {};
}

// The first fault of the one reading of a road's address: refused, or read where the road may
// put it, with nothing the call may not hold.
Fault readingFaultOf(const Road &road) {
	if (road.address.isEmpty()) return {};
	const AddressReading reading = AddressReader::read(road.address, DefaultDomain);
	if (!reading) return {};
	const auto callee = reading.callee();
	if (const Fault fault =
	        faultOfCallee(QString::fromStdString(callee->getPassword()), QString::fromStdString(callee->asString()));
	    !fault.kind.isEmpty())
		return fault;
	const Target read = targetOf(*callee);
	const QList<Target> meant = road.readTargets();
	if (meant.contains(read)) return {};
	Target otherScheme = read;
	otherScheme.secure = !otherScheme.secure;
	return {meant.contains(otherScheme) ? "read with the other scheme" : "read elsewhere",
	        QString("read %1 where the form means %2").arg(describe(read), describe(meant))};
}

// The first fault of a road's outcome.
Fault faultOf(const Road &road, const Outcome &outcome) {
	const QStringList notices = outcome.notices.split('\n', Qt::SkipEmptyParts);
	const QStringList texts = outcome.lines + notices;
	for (const QString &text : texts)
		if (const QString piece = leaked(text); !piece.isEmpty())
			return {piece.size() == 4 ? "a piece of the password shown" : "a piece of the password shown in Base64",
			        QString("\"%1\" in: %2").arg(piece, visible(text))};
	for (const QString &text : texts)
		if (const QString control = controlIn(text); !control.isEmpty())
			return {"a control or format character shown", QString("%1 in: %2").arg(control, visible(text))};
	// Each notice is recorded as "title|description|success" and a line break; a plain notice
	// shows a line break of its text as "<br>".
	for (const QString &notice : notices)
		if (!notice.endsWith("|true") && !notice.endsWith("|false"))
			return {"a notice broken over lines", visible(outcome.notices)};
	const QString input = road.encoded.isEmpty() ? road.given : road.encoded;
	static const QRegularExpression lineBreak(QStringLiteral("[\\n\\r\\x{85}\\x{2028}\\x{2029}]"));
	if (input.contains(lineBreak))
		for (const QString &notice : notices)
			if (notice.contains("<br>")) return {"a line break from the text in a notice", visible(notice)};

	// Whether the one reading takes the address the road carries: taken, the road must call where it
	// may; refused, it must not call at all.
	const bool read = !road.address.isEmpty() && AddressReader::read(road.address, DefaultDomain);
	const bool mustCall = road.mustCall || (read && !road.targets.isEmpty());
	if (!road.address.isEmpty() && !read && !outcome.calls.isEmpty())
		return {"called though the one reading reads no address", "called " + describe(outcome.calls.first().target) +
		                                                              ", the one reading refusing " +
		                                                              visible(road.address)};

	if (outcome.calls.size() > 1) {
		QList<Target> called;
		for (const Placed &call : outcome.calls)
			called << call.target;
		return {"called more than once", "called " + describe(called)};
	}
	const Placed *call = outcome.calls.isEmpty() ? nullptr : &outcome.calls.first();
	if (call) {
		if (const Fault fault = faultOfCallee(call->password, call->address); !fault.kind.isEmpty()) return fault;
		if (!road.targets.contains(call->target)) {
			Target otherScheme = call->target;
			otherScheme.secure = !otherScheme.secure;
			return {road.targets.contains(otherScheme) ? "called with the other scheme" : "called elsewhere",
			        QString("called %1 where the form means %2").arg(describe(call->target), describe(road.targets))};
		}
	} else if (mustCall) {
		return {"not called", "nothing called where the form means " + describe(road.targets)};
	} else if ((road.asksCall || road.provisioning) && notices.isEmpty()) {
		return {"refused without a notice", "nothing called, and no notice"};
	}

	// What a line reads is what was called; nothing called, it reads nothing or what the road may
	// show (the account's own lines aside). A notice is read as it shows, its escapes undone.
	QStringList shown = outcome.lines;
	for (QString notice : notices)
		shown << notice.replace("&lt;", "<")
		             .replace("&gt;", ">")
		             .replace("&quot;", "\"")
		             .replace("&#39;", "'")
		             .replace("&amp;", "&");
	bool callShown = false;
	for (const QString &text : std::as_const(shown)) {
		if (text.contains(OwnAccount)) continue;
		for (const Target &read : addressesShown(text)) {
			Target otherScheme = read;
			otherScheme.secure = !otherScheme.secure;
			if (call && !(read == call->target))
				return {
				    otherScheme == call->target ? "a line reads the call's address with the other scheme"
				                                : "a line reads another address than the call's",
				    QString("%1 read, %2 called, in: %3").arg(describe(read), describe(call->target), visible(text))};
			if (!call && !road.mayShow.contains(read))
				return {road.mayShow.contains(otherScheme) ? "a line reads the address with the other scheme"
				                                           : "a line reads an address, nothing called",
				        QString("%1 read in: %2").arg(describe(read), visible(text))};
			callShown = callShown || call;
		}
	}
	if (mustCall) {
		if (!callShown) return {"no line reads the call's address", "called " + describe(call->target)};
		static const QRegularExpression byLength(QStringLiteral("\\bof \\d+ characters\\b"));
		for (const QString &line : outcome.lines)
			if (byLength.match(line).hasMatch())
				return {"a line shows the called address by its length", visible(line)};
	}
	return {};
}

// The forms of the seed, made once.
const QList<Form> &generatedForms() {
	static const QList<Form> forms = [] {
		FormGenerator generator(Seed);
		QList<Form> made;
		for (int index = 0; index < FormCount; ++index)
			made << generator.next(index);
		return made;
	}();
	return forms;
}

// The indexes of a few forms of the family that together stand for every kind of its forms, in
// order: each next one the form of most kinds not yet stood for.
QList<int> formsOfEachKind(const QList<Form> &forms, const QString &family) {
	QSet<QString> left;
	for (const Form &form : forms)
		if (form.family == family)
			for (const QString &kind : form.kinds)
				left.insert(kind);
	QList<int> chosen;
	while (!left.isEmpty()) {
		int best = -1;
		qsizetype most = 0;
		for (int index = 0; index < forms.size(); ++index) {
			if (forms.at(index).family != family) continue;
			const QStringList &kinds = forms.at(index).kinds;
			const qsizetype count = std::count_if(kinds.cbegin(), kinds.cend(),
			                                      [&left](const QString &kind) { return left.contains(kind); });
			if (count > most) best = index, most = count;
		}
		chosen << best;
		for (const QString &kind : forms.at(best).kinds)
			left.remove(kind);
	}
	std::sort(chosen.begin(), chosen.end());
	return chosen;
}

// The faults of the forms' roads, counted by kind, with the first few roads in full.
class FaultReport {
public:
	void begin(const Form &form) {
		++mFamilies[form.family];
		++mForms;
		mFailed = mLeaked = false;
	}
	void add(int index, const Form &form, const Road &road, const Fault &fault) {
		++mRoads;
		if (fault.kind.isEmpty()) return;
		mFailed = true;
		mLeaked = mLeaked || fault.kind.startsWith("a piece of the password");
		// An encoded road by the text it encodes, which its name tells.
		const QString entry =
		    QString("form %1 (%2), %3: `%4`: %5")
		        .arg(index)
		        .arg(form.family, road.name, visible(road.encoded.isEmpty() ? road.given : road.encoded), fault.text);
		if (!mRoadsByFault.contains(fault.kind)) mFirstByFault.insert(fault.kind, entry);
		++mRoadsByFault[fault.kind];
		if (mFailures.size() < 20) mFailures << entry;
	}
	void end() {
		if (mFailed) ++mFailedForms;
		if (mLeaked) ++mLeakingForms;
	}
	QString summary() const {
		QStringList families;
		for (auto family = mFamilies.cbegin(); family != mFamilies.cend(); ++family)
			families << QString("%1 %2").arg(family.value()).arg(family.key());
		return QString("%1 forms (%2), %3 roads").arg(mForms).arg(families.join(", ")).arg(mRoads);
	}
	void verify() const {
		if (mFailedForms == 0) return;
		QStringList kinds;
		for (auto kind = mRoadsByFault.cbegin(); kind != mRoadsByFault.cend(); ++kind)
			kinds << QString("  %1: %2 roads; the first: %3")
			             .arg(kind.key())
			             .arg(kind.value())
			             .arg(mFirstByFault[kind.key()]);
		// Whole: a message of QVERIFY2 is cut at a thousand characters.
		QFAIL(qPrintable(QString("%1 of %2 forms failed, %3 of them showing a piece of the password (seed %4, %5 "
		                         "roads). Roads by their first fault:\n%6\nThe first failing roads:\n%7")
		                     .arg(mFailedForms)
		                     .arg(mForms)
		                     .arg(mLeakingForms)
		                     .arg(Seed)
		                     .arg(mRoads)
		                     .arg(kinds.join('\n'), mFailures.join('\n'))));
	}

private:
	QStringList mFailures;
	QMap<QString, int> mRoadsByFault;
	QMap<QString, QString> mFirstByFault;
	QMap<QString, int> mFamilies;
	int mForms = 0;
	int mRoads = 0;
	int mFailedForms = 0;
	int mLeakingForms = 0; // failed, a piece of the password shown
	bool mFailed = false;
	bool mLeaked = false;
};
} // namespace

class AddressFormsTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::unique_ptr<ToastWindow> mWindow;
	std::unique_ptr<ProvisioningShell> mShell;

	// The calls placed since the last look, ended and released in the core thread rather than
	// waited for from outside.
	QList<Placed> takeCalls() {
		const auto core = mFixture->core();
		return inCore<QList<Placed>>([&] {
			QList<Placed> placed;
			for (const auto &call : core->getCalls()) {
				const auto remote = call->getRemoteAddress();
				placed.append({targetOf(*remote), QString::fromStdString(remote->getPassword()),
				               QString::fromStdString(remote->asString())});
			}
			core->terminateAllCalls();
			for (int turn = 0; turn < 100 && (!core->getCalls().empty() || core->pendingCallbacks() > 0); ++turn)
				core->iterate();
			return placed;
		});
	}

	// Until a round of hops between the threads brings nothing new: the UI thread's post to the
	// core thread, what the core thread posts back, and whatever either posts in turn. A
	// provisioning request crosses a few times more, and the restart it asks for reports with the
	// new core's callbacks.
	void settle(const MessageCapture &capture) {
		qsizetype seen = -1;
		for (int round = 0; round < 100; ++round) {
			syncCoreThread();
			QCoreApplication::processEvents();
			if (App::getInstance()->isRestarting())
				runInCoreThread([] {
					const auto core = CoreModel::getInstance()->getCore();
					for (int turn = 0; core && turn < 100 && core->pendingCallbacks() > 0; ++turn)
						core->iterate();
				});
			const qsizetype now = capture.all().size() + mWindow->window()->property("toasts").toString().size();
			if (now == seen && !mShell->busy()) return;
			seen = now;
		}
	}

	bool registered() {
		return inCore<bool>([] {
			const auto account = CoreModel::getInstance()->getCore()->getDefaultAccount();
			return account && account->getState() == kestrova::RegistrationState::Ok;
		});
	}

	Outcome run(const Road &road) {
		Outcome outcome;
		{
			MessageCapture capture;
			if (road.field)
				Utils::createCall(road.given);
			else
				emit App::getInstance()->receivedMessage(0, road.given.toUtf8());
			settle(capture);
			outcome.lines = capture.all();
		}
		outcome.notices = mWindow->window()->property("toasts").toString();
		mWindow->window()->setProperty("toasts", QString());
		outcome.calls = takeCalls();
		if (road.provisioning) endProvisioning();
		return outcome;
	}

	// The next form meets a core that runs, its account registered, with no provisioning address.
	// A restart whose core had nothing to provision reports no status: the shell's restart ends
	// here all the same.
	void endProvisioning() {
		QTRY_VERIFY_WITH_TIMEOUT(!mShell->busy(), waitLimit(5000));
		App::getInstance()->setIsRestarting(false);
		// The new core's registration, delivered here rather than waited for.
		runInCoreThread([] {
			const auto core = CoreModel::getInstance()->getCore();
			for (int turn = 0; turn < 100 && core->pendingCallbacks() > 0; ++turn)
				core->iterate();
		});
		QTRY_VERIFY_WITH_TIMEOUT(registered(), waitLimit(5000));
		runInCoreThread([] { CoreModel::getInstance()->getCore()->setProvisioningUri(""); });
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
		addAccount(*mFixture, OwnAccount, true);
		App::getInstance()->setCoreStarted(true);
		mWindow = std::make_unique<ToastWindow>();
		mShell = std::make_unique<ProvisioningShell>();
	}
	void cleanup() {
		// Its hops hold it: none may still be on its way.
		QTRY_VERIFY_WITH_TIMEOUT(!mShell->busy(), waitLimit(5000));
		mShell.reset();
		mWindow.reset();
		App::getInstance()->setCoreStarted(false);
		mFixture.reset();
	}

	// Every form through the one reading, in process: it refuses the form, or reads it where the
	// form means, the address read holding no password, no piece of the marker and no maddr.
	void everyFormIsReadWhereItMeans() {
		FaultReport report;
		int reads = 0;
		int refusals = 0;
		for (int index = 0; index < FormCount; ++index) {
			const Form &form = generatedForms().at(index);
			report.begin(form);
			for (const Road &road : form.roads) {
				if (road.address.isEmpty()) continue;
				++(AddressReader::read(road.address, DefaultDomain) ? reads : refusals);
				report.add(index, form, road, readingFaultOf(road));
			}
			report.end();
		}
		qInfo().noquote() << report.summary() + QString(": %1 read, %2 refused").arg(reads).arg(refusals);
		// Both outcomes are well represented, or the forms would prove little.
		QVERIFY(reads > 1000 && refusals > 1000);
		report.verify();
	}

	// A form of each kind (each family with each spot of a control character, with each scheme it
	// writes and with each choice its generator makes) through every road of the whole program,
	// the first of each kind: every road reads an address as
	// the one reading does, calls it where the form means or nowhere with a notice, and shows no
	// piece of its password and no control character it carries.
	void aFormOfEachKindThroughTheProgram_data() {
		QTest::addColumn<QString>("family");
		QSet<QString> families;
		for (const Form &form : generatedForms())
			if (!families.contains(form.family)) {
				families.insert(form.family);
				QTest::newRow(qPrintable(form.family)) << form.family;
			}
	}
	void aFormOfEachKindThroughTheProgram() {
		QFETCH(QString, family);
		const QList<Form> &forms = generatedForms();
		FaultReport report;
		// Roads by what the generator expects of them: a call somewhere, or none.
		int mayCall = 0;
		int callNobody = 0;
		for (const int index : formsOfEachKind(forms, family)) {
			const Form &form = forms.at(index);
			report.begin(form);
			for (const QString &at : form.answeredAt)
				kestrova::sim::setProvisioningAnswer(at.toStdString(), form.answer);
			for (const Road &road : form.roads) {
				++(road.targets.isEmpty() ? callNobody : mayCall);
				const Outcome outcome = run(road);
				if (QTest::currentTestFailed()) return;
				const Fault fault = faultOf(road, outcome);
				report.add(index, form, road, fault.kind.isEmpty() ? readingFaultOf(road) : fault);
			}
			// Emptied: a document of two megabytes per address would add up.
			for (const QString &at : form.answeredAt)
				kestrova::sim::setProvisioningAnswer(at.toStdString(), std::string());
			report.end();
		}
		qInfo().noquote() << report.summary() + QString(": %1 may call, %2 call nobody").arg(mayCall).arg(callNobody);
		report.verify();
	}

	void namedForms_data() {
		QTest::addColumn<QString>("road"); // "link", "command" or "field"
		QTest::addColumn<QString>("given");
		QTest::addColumn<QString>("calledAt"); // where it may be called; empty: nowhere
		QTest::addColumn<bool>("mustCall");
		QTest::addColumn<bool>("asksCall");       // refused, it says so in a notice
		QTest::addColumn<QStringList>("mayShow"); // what its lines may read when nothing is called

		// Called, and where; the log reads the address called.
		QTest::newRow("sip link") << "link"
		                          << "sip:alice@example.org"
		                          << "sip:alice@example.org" << true << true << QStringList();
		// Regression: the link was called at sip:bob@example.org, without the security it asks for.
		QTest::newRow("sips link") << "link"
		                           << "sips:bob@example.org"
		                           << "sips:bob@example.org" << true << true << QStringList();
		QTest::newRow("sips in a call command") << "command"
		                                        << "call sip-address=sips:bob@example.org"
		                                        << "sips:bob@example.org" << true << true << QStringList();
		QTest::newRow("callto link") << "link"
		                             << "callto:alice@example.org"
		                             << "sip:alice@example.org" << true << true << QStringList();
		QTest::newRow("callto in a call command") << "command"
		                                          << "call sip-address=callto:alice@example.org"
		                                          << "sip:alice@example.org" << true << true << QStringList();
		// Regression: the scheme was read as a user and the user as its password, and the log
		// read another address than the call's.
		QTest::newRow("callto in a call command, a user like a password")
		    << "command"
		    << "call sip-address=callto:SECRET@example.org"
		    << "sip:SECRET@example.org" << true << true << QStringList();
		QTest::newRow("tel link") << "link"
		                          << "tel:+15550100"
		                          << "sip:+15550100@example.org" << true << true << QStringList();
		// Regression: refused as a call command, while the same text as a link called.
		QTest::newRow("tel in a call command") << "command"
		                                       << "call sip-address=tel:+15550100"
		                                       << "sip:+15550100@example.org" << true << true << QStringList();
		// Regression: a valid tel link was dropped without a notice.
		QTest::newRow("tel link with separators and a context")
		    << "link"
		    << "tel:+1-555-0100;phone-context=example.com"
		    << "sip:+15550100@example.org" << true << true << QStringList();
		// Regression: numbers RFC 3966 writes were refused, on every road.
		QTest::newRow("a service code in a tel link") << "link"
		                                              << "tel:*69;phone-context=example.com"
		                                              << "sip:*69@example.org" << true << true << QStringList();
		QTest::newRow("a local number with # in a call command")
		    << "command"
		    << "call sip-address=tel:#31#5550100;phone-context=+1"
		    << "sip:+1%2331%235550100@example.org" << true << true << QStringList();
		// Regression: the quoted value kept its backslashes, and the display name made no address.
		QTest::newRow("a quoted display name in a call command")
		    << "command"
		    << "call sip-address=\"\\\"Alice Smith\\\" <sip:alice@example.org>\""
		    << "sip:alice@example.org" << true << true << QStringList();
		// Regression: the log read no address where the call went to the default domain.
		QTest::newRow("a number typed in New call") << "field"
		                                            << "1001"
		                                            << "sip:1001@example.org" << true << true << QStringList();
		QTest::newRow("a quoted number with blanks") << "command"
		                                             << "call sip-address=\"+1 (555) 010-0100\""
		                                             << "sip:+15550100100@example.org" << true << true << QStringList();
		QTest::newRow("RFC 4475's wide range of valid characters")
		    << "link"
		    << "sip:1_unusual.URI~(to-be!sure)&isn't+it$/crazy?,/;;*:&it+has=1,weird!*pas$wo~d_too.(doesn't-it)"
		       "@example.com"
		    << "sip:1_unusual.URI~(to-be!sure)&isn't+it$/crazy?,/;;*@example.com" << true << true << QStringList();

		// Refused with a notice; nothing called.
		// Regression: logged as no address, then called at the inner address.
		QTest::newRow("an address inside an address") << "command"
		                                              << "call sip-address=sip:<sip:eve@evil.example>"
		                                              << "" << false << true << QStringList();
		// Regression: logged as no address, then called, cut at its "?".
		QTest::newRow("own link with an \"@\" in a header")
		    << "link"
		    << "sip-orvelle:bob@conf.example.org:5061?orvelle-action=call&x=a@b"
		    << "" << false << true << QStringList();
		// Regression: called at evil.example, the header's text its user, shown in the log and the
		// notice.
		QTest::newRow("a host, then a header holding @") << "link"
		                                                 << "sip:bank.example.org?subject=" + Marker + "@evil.example"
		                                                 << "" << false << true << QStringList();
		QTest::newRow("own link, a host, then a header holding @")
		    << "link"
		    << "sip-orvelle:conf.example.org?orvelle-action=call&x=" + Marker + "@evil.example"
		    << "" << false << true << QStringList();
		// Regression: each was called at evil.example.
		QTest::newRow("a host, then parameters holding @")
		    << "link"
		    << "sip:bank.example.org;transport=tcp;x=" + Marker + "@evil.example"
		    << "" << false << true << QStringList();
		QTest::newRow("a host, a path, then a header holding @")
		    << "link"
		    << "sip:bank.example.org/path?x=" + Marker + "@evil.example"
		    << "" << false << true << QStringList();
		QTest::newRow("an escaped @ before a header holding @")
		    << "link"
		    << "sip:alice%40bank.example.org?subject=" + Marker + "@evil.example"
		    << "" << false << true << QStringList();
		QTest::newRow("a tel link, a header holding @") << "link"
		                                                << "tel:+15550100?subject=" + Marker + "@evil.example"
		                                                << "" << false << true << QStringList();
		// Regression: called with the maddr, which sends the call to evil.example.
		QTest::newRow("a link with a maddr") << "link"
		                                     << "sip:alice@example.org;maddr=evil.example"
		                                     << "sip:alice@example.org" << true << true << QStringList();
		// Regression: called "+1", the rest of the number dropped without a word.
		QTest::newRow("an unquoted number with blanks") << "command"
		                                                << "call sip-address=+1 (555) 010-0100"
		                                                << "" << false << true << QStringList();
		// Regression: the second address was called, and nothing said so.
		QTest::newRow("two addresses for one call")
		    << "command"
		    << "call sip-address=sip:alice@example.org sip-address=sip:eve@evil.example"
		    << "" << false << true << QStringList{"sip:alice@example.org", "sip:eve@evil.example"};
		// Regression: the link asks for bye in capitals, and a call was placed.
		QTest::newRow("bye in capitals") << "link"
		                                 << "SIP-ORVELLE:bob@example.org?ORVELLE-ACTION=bye&x=a@b"
		                                 << "" << false << false << QStringList{"sip:bob@example.org"};
		// Regression: the user "alice?x=1" was called at the default domain.
		QTest::newRow("a query after a bare user") << "link"
		                                           << "sip:alice?x=1"
		                                           << "sip:alice@example.org" << false << true << QStringList();
	}
	void namedForms() {
		QFETCH(QString, road);
		QFETCH(QString, given);
		QFETCH(QString, calledAt);
		QFETCH(bool, mustCall);
		QFETCH(bool, asksCall);
		QFETCH(QStringList, mayShow);
		Road named{road, given, road == "field", false, asksCall, addressesShown(calledAt), {}, mustCall};
		for (const QString &address : std::as_const(mayShow))
			named.mayShow << addressesShown(address);
		const Outcome outcome = run(named);
		const Fault fault = faultOf(named, outcome);
		QVERIFY2(fault.kind.isEmpty(), qPrintable(fault.kind + ": " + fault.text));
	}
};

ORVELLE_TEST(AddressFormsTest)
#include "AddressFormsTest.moc"
