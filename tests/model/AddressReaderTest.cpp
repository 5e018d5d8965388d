// The one reading of an address text: every road a text takes to a call reads it so, and the log
// shows what it gave back.
#include "TestRegistry.h"

#include "model/tool/AddressReader.h"

#include <QtTest>
#include <kestrova/address.h>

namespace {
const QString Domain = QStringLiteral("example.org");

// The address as called (no password, no headers), or "" when none was read.
QString called(const AddressReading &reading) {
	const auto callee = reading.callee();
	return callee ? QString::fromStdString(callee->asStringUriOnly()) : QString();
}
} // namespace

class AddressReaderTest : public QObject {
	Q_OBJECT
private slots:
	void read_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("domain");
		QTest::addColumn<QString>("callee");
		const QString none;
		QTest::newRow("empty") << "" << Domain << none;
		QTest::newRow("SIP address") << "sip:bob@remote.org" << Domain << "sip:bob@remote.org";
		QTest::newRow("display name") << "\"Bob Lee\" <sip:bob:pw@remote.org>" << Domain << "sip:bob@remote.org";
		QTest::newRow("blanks around") << "  sip:bob@remote.org\n" << Domain << "sip:bob@remote.org";
		QTest::newRow("sips stays secure") << "sips:bob@remote.org" << Domain << "sips:bob@remote.org";
		QTest::newRow("server") << "sip:conf.remote.org:5061" << Domain << "sip:conf.remote.org:5061";
		QTest::newRow("headers taken off the callee")
		    << "sip:bob@remote.org?subject=hi" << Domain << "sip:bob@remote.org";
		// Regression: "sip:alice?x=1" was called as the user "alice?x=1".
		QTest::newRow("name after sip:, with a header") << "sip:alice?x=1" << Domain << "sip:alice@example.org";
		QTest::newRow("name after sip:, no default domain") << "sip:alice"
		                                                    << "" << none;
		// Every scheme the program takes reads as SIP's.
		// Regression: callto:SECRET@host was called as the user "callto" with the password SECRET.
		QTest::newRow("callto:") << "callto:SECRET@remote.org" << Domain << "sip:SECRET@remote.org";
		QTest::newRow("callto: with a password") << "callto:bob:SECRET@remote.org" << Domain << "sip:bob@remote.org";
		QTest::newRow("callto: name") << "callto:bob" << Domain << "sip:bob@example.org";
		QTest::newRow("tel:") << "tel:+15550100" << Domain << "sip:+15550100@example.org";
		QTest::newRow("tel: with separators and a context")
		    << "tel:+1-555-0100;phone-context=example.com" << Domain << "sip:+15550100@example.org";
		// Regression: a tel URI's parameters were left out, and a part of the number with them: the
		// extension, and the global digits a local number's context puts before it.
		QTest::newRow("tel: with an extension")
		    << "tel:+1-555-0100;ext=7" << Domain << "sip:+15550100;ext=7@example.org";
		QTest::newRow("tel: local, in a global number's context")
		    << "tel:863-1234;phone-context=+1-914-555" << Domain << "sip:+19145558631234@example.org";
		QTest::newRow("tel: local, in a domain's context, with post-dial digits")
		    << "tel:7042;Phone-Context=example.com;postd=pp22" << Domain << "sip:7042;postd=pp22@example.org";
		QTest::newRow("tel: a domain's context, fully qualified")
		    << "tel:5550100;phone-context=Example.COM." << Domain << "sip:5550100@example.org";
		QTest::newRow("tel: an escaped context")
		    << "tel:5550100;phone-context=+1%2D914" << Domain << "sip:+19145550100@example.org";
		QTest::newRow("tel: a context that is neither number nor domain")
		    << "tel:5550100;phone-context=+" << Domain << none;
		QTest::newRow("tel: two contexts") << "tel:5550100;phone-context=+1;Phone-Context=+44" << Domain << none;
		QTest::newRow("tel: two extensions") << "tel:+15550100;ext=7;EXT=8" << Domain << none;
		QTest::newRow("tel: a parameter no user part takes") << "tel:+15550100;x=\"a\"" << Domain << none;
		// Regression: numbers and parameters RFC 3966 writes were refused: a local number's "*",
		// "#" and hexadecimal digits, and the ":", "[" and "]" of a parameter's value.
		QTest::newRow("tel: a service code") << "tel:*69;phone-context=example.com" << Domain << "sip:*69@example.org";
		QTest::newRow("tel: #, in a global number's context")
		    << "tel:#31#5550100;phone-context=+1" << Domain << "sip:+1%2331%235550100@example.org";
		QTest::newRow("tel: a hexadecimal digit")
		    << "tel:555010A;phone-context=example.com" << Domain << "sip:555010A@example.org";
		QTest::newRow("tel: a hexadecimal digit first, in a global number's context")
		    << "tel:A-555-0100;phone-context=+1" << Domain << "sip:+1A5550100@example.org";
		QTest::newRow("tel: a parameter holding :")
		    << "tel:+15550100;x=a:b" << Domain << "sip:+15550100;x=a%3Ab@example.org";
		QTest::newRow("tel: a parameter holding [ and ]")
		    << "tel:+15550100;x=[2001:db8::1]" << Domain << "sip:+15550100;x=%5B2001%3Adb8%3A%3A1%5D@example.org";
		// A telephone number names no host, whatever the text after tel: holds.
		// Regression: "tel:+15550100?subject=…@evil.example" was called at evil.example.
		QTest::newRow("tel: a host is no number") << "tel:conf.remote.org" << Domain << none;
		QTest::newRow("tel: a host and a port") << "tel:conf.remote.org:5060" << Domain << none;
		QTest::newRow("tel: a header holding @") << "tel:+15550100?subject=Q7x@evil.example" << Domain << none;
		QTest::newRow("tel: a parameter holding @") << "tel:+15550100;x=Q7x@evil.example" << Domain << none;
		QTest::newRow("tel: a number at a host") << "tel:+15550100@evil.example" << Domain << none;
		QTest::newRow("tel: a name at a host, in angle brackets") << "Eve <tel:eve@evil.example>" << Domain << none;
		QTest::newRow("tel: a header") << "tel:+15550100?x=1" << Domain << none;
		QTest::newRow("tel: without a default domain") << "tel:+15550100"
		                                               << "" << none;
		QTest::newRow("own scheme") << "sip-orvelle:bob@remote.org?orvelle-action=call" << Domain
		                            << "sip:bob@remote.org";
		QTest::newRow("own secure schemes") << "sips-orvelle:bob@remote.org" << Domain << "sips:bob@remote.org";
		QTest::newRow("own secure schemes, other order")
		    << "ORVELLE-SIPS:bob@remote.org" << Domain << "sips:bob@remote.org";
		// Read here; a link naming its command twice is refused where the link is read.
		QTest::newRow("own scheme, a header twice")
		    << "sip-orvelle:bob@remote.org?orvelle-action=call&orvelle-action=show" << Domain << "sip:bob@remote.org";
		QTest::newRow("own scheme, Base64 padding in a header")
		    << "sip-orvelle:bob@remote.org?orvelle-fetch-config=aHR0cHM6Ly9hLmI=" << Domain << "sip:bob@remote.org";
		QTest::newRow("scheme inside angle brackets")
		    << "Bob <callto:bob@remote.org>" << Domain << "sip:bob@remote.org";
		// Short forms.
		QTest::newRow("user and host") << "bob@remote.org" << Domain << "sip:bob@remote.org";
		QTest::newRow("user, password and host") << "bob:secret@remote.org" << Domain << "sip:bob@remote.org";
		QTest::newRow("name") << "bob" << Domain << "sip:bob@example.org";
		QTest::newRow("name, no default domain") << "bob"
		                                         << "" << none;
		QTest::newRow("number") << "1001" << Domain << "sip:1001@example.org";
		QTest::newRow("number with blanks") << "+1 (555) 010-0100" << Domain << "sip:+15550100100@example.org";
		// What reads as no address.
		// Regression: retried without its "sip:", this was called at eve@evil.example.
		QTest::newRow("an address inside sip:<…>") << "sip:<sip:eve@evil.example>" << Domain << none;
		QTest::newRow("a header holding @") << "sip:bob@remote.org?x=a@b" << Domain << none;
		// A "?" in a user part is the grammar's, but a host before it reads as the host and a header
		// whose "@" the grammar makes the end of the user part.
		// Regression: called at evil.example as the user "bank.example.org?subject=…", which the
		// log and the notice showed.
		QTest::newRow("a host, then a header holding @")
		    << "sip:bank.example.org?subject=Q7x@evil.example" << Domain << none;
		QTest::newRow("the same, escaped") << "sip:bank.example.org%3Fsubject=Q7x@evil.example" << Domain << none;
		QTest::newRow("the same, with a password")
		    << "sip:bank.example.org?subject=Q7x:pw@evil.example" << Domain << none;
		QTest::newRow("the same, at an IPv6 host")
		    << "sip:bank.example.org?subject=Q7x@[2001:db8::1]" << Domain << none;
		QTest::newRow("an IPv4 host, then a header holding @")
		    << "sip:192.0.2.7?subject=Q7x@evil.example" << Domain << none;
		QTest::newRow("a host and parameters, then a header holding @")
		    << "sip:bank.example.org;transport=tls?subject=Q7x@evil.example" << Domain << none;
		QTest::newRow("own scheme, a host, then a header holding @")
		    << "sip-orvelle:conf.example.org?orvelle-action=call&x=Q7x@evil.example" << Domain << none;
		QTest::newRow("a host, then a header holding @, in angle brackets")
		    << "Bank <sip:bank.example.org?subject=Q7x@evil.example>" << Domain << none;
		QTest::newRow("a host, then a header holding @, no scheme")
		    << "bank.example.org?subject=Q7x@evil.example" << Domain << none;
		// Regression: each was called at evil.example, where the text reads as the host, or the user
		// at the host, before it.
		QTest::newRow("a host, then parameters, then @")
		    << "sip:bank.example.org;transport=tcp;x=Q7x@evil.example" << Domain << none;
		QTest::newRow("a host, a path, then a header holding @")
		    << "sip:bank.example.org/path?x=Q7x@evil.example" << Domain << none;
		QTest::newRow("an escaped @ and a host, then a header holding @")
		    << "sip:alice%40bank.example.org?subject=Q7x@evil.example" << Domain << none;
		QTest::newRow("an escaped @ and a host, then a parameter")
		    << "sip:alice%40bank.example.org;x=1@evil.example" << Domain << none;
		QTest::newRow("a host, then an escaped ?") << "sip:bank.example.org%3Fx=Q7x@evil.example" << Domain << none;
		QTest::newRow("an IPv4 host, then a path") << "sips:192.0.2.7/x@evil.example" << Domain << none;
		QTest::newRow("a host and a port, then @") << "sip:bank.example.org:5061@evil.example" << Domain << none;
		QTest::newRow("a host and an escaped port, then @")
		    << "sip:bank.example.org%3A5061@evil.example" << Domain << none;
		QTest::newRow("a host and an escaped fragment, then @")
		    << "sip:bank.example.org%23x@evil.example" << Domain << none;
		QTest::newRow("a host and an escaped blank, then @")
		    << "sip:bank.example.org%20@evil.example" << Domain << none;
		QTest::newRow("a host, then parameters, then @, no scheme")
		    << "bank.example.org;x=Q7x@evil.example" << Domain << none;
		QTest::newRow("own scheme, a host, then a path")
		    << "sip-orvelle:bank.example.org/x@evil.example?orvelle-action=call" << Domain << none;
		// What such a user part is not: a name or a number with parameters, an escaped "@" alone.
		QTest::newRow("a number with a parameter at a host")
		    << "sip:+15550100;ext=7@remote.org" << Domain << "sip:+15550100;ext=7@remote.org";
		QTest::newRow("a name with a parameter at a host")
		    << "sip:bob;x=1@remote.org" << Domain << "sip:bob;x=1@remote.org";
		QTest::newRow("a name with a password") << "sip:bob:pw@remote.org" << Domain << "sip:bob@remote.org";
		QTest::newRow("an e-mail address as the user")
		    << "sip:bob%40mail.example@remote.org" << Domain << "sip:bob%40mail.example@remote.org";
		// Regression: the call went to the host maddr names, the address shown to another.
		QTest::newRow("maddr dropped") << "sip:alice@example.org;maddr=evil.example" << Domain
		                               << "sip:alice@example.org";
		QTest::newRow("maddr in capitals dropped, transport kept")
		    << "<sips:alice@example.org;transport=tls;MADDR=192.0.2.66>" << Domain
		    << "sips:alice@example.org;transport=tls";
		QTest::newRow("a user holding ?") << "sip:bob?x=1@remote.org" << Domain << "sip:bob?x=1@remote.org";
		QTest::newRow("own scheme, a user holding ?")
		    << "sip-orvelle:al?x=1&x=2@remote.org" << Domain << "sip:al?x=1&x=2@remote.org";
		QTest::newRow("own scheme, a header holding @")
		    << "sip-orvelle:bob@conf.remote.org:5061?x=a@b" << Domain << none;
		QTest::newRow("a scheme the program does not take, no @") << "mailto:bob" << Domain << none;
		QTest::newRow("escaped @ in a name") << "sip:bob%40remote.org" << Domain << none;
		QTest::newRow("a name with a ?") << "alice?x=1" << Domain << none;
		QTest::newRow("a line break inside") << "sip:bob@remote.org\nFORGED" << Domain << none;
		QTest::newRow("a control character inside") << "bob\x1b@remote.org" << Domain << none;
		// The address parser takes these in a display name; the reading does not.
		QTest::newRow("a tab in a quoted display name") << "\"Al\tice\" <sip:alice@remote.org>" << Domain << none;
		QTest::newRow("an escaped control in a quoted display name")
		    << "\"Al\\\x1bice\" <sip:alice@remote.org>" << Domain << none;
		QTest::newRow("NEL in a display name")
		    << QString("Al") + QChar(0x85) + "ice <sip:alice@remote.org>" << Domain << none;
		QTest::newRow("a line separator in a quoted display name")
		    << QString("\"Al") + QChar(0x2028) + "ice\" <sip:alice@remote.org>" << Domain << none;
		// Regression: escaped, each was read, and the calls window showed the user decoded: a
		// reversing mark made "sip:%E2%80%AEgro.elpmaxe.knab@evil.example" read as bank.example.org.
		QTest::newRow("an escaped line feed in the user") << "sip:al%0Aice@remote.org" << Domain << none;
		QTest::newRow("an escaped carriage return in the user") << "sip:al%0dice@remote.org" << Domain << none;
		QTest::newRow("an escaped NUL in the user") << "sip:al%00ice@remote.org" << Domain << none;
		QTest::newRow("an escaped NEL in the user") << "sip:al%C2%85ice@remote.org" << Domain << none;
		QTest::newRow("an escaped right-to-left override in the user")
		    << "sip:%E2%80%AEgro.elpmaxe.knab@evil.example" << Domain << none;
		QTest::newRow("an escaped left-to-right isolate in the user")
		    << "sips:%E2%81%A6alice%E2%81%A9@remote.org" << Domain << none;
		QTest::newRow("an escaped right-to-left mark in the user") << "alice%E2%80%8F@remote.org" << Domain << none;
		QTest::newRow("an escaped Arabic letter mark in the user") << "sip:al%D8%9Cice@remote.org" << Domain << none;
		QTest::newRow("an escaped zero-width space in the user") << "sip:bank%E2%80%8B@remote.org" << Domain << none;
		QTest::newRow("an escaped byte order mark in the user") << "sip:%EF%BB%BFalice@remote.org" << Domain << none;
		QTest::newRow("an escaped line separator in the user") << "sip:al%E2%80%A8ice@remote.org" << Domain << none;
		QTest::newRow("an escaped tag character in the user") << "sip:alice%F3%A0%80%81@remote.org" << Domain << none;
		QTest::newRow("an escaped mark, own scheme")
		    << "sip-orvelle:%E2%80%AEalice@remote.org?orvelle-action=call" << Domain << none;
		QTest::newRow("an escaped mark, callto:") << "callto:%E2%80%AEalice@remote.org" << Domain << none;
		QTest::newRow("an escaped mark in a tel: parameter") << "tel:+15550100;x=%E2%80%AE" << Domain << none;
		QTest::newRow("an escaped mark, in angle brackets")
		    << "Bank <sip:%E2%80%AEgro.elpmaxe.knab@evil.example>" << Domain << none;
		// Raw, a format character refuses the text as a control does.
		QTest::newRow("a right-to-left override in a display name")
		    << QString("\"") + QChar(0x202E) + "gro.elpmaxe.knab\" <sip:eve@evil.example>" << Domain << none;
		QTest::newRow("a zero-width joiner in a bare display name")
		    << QString("Al") + QChar(0x200D) + "ice <sip:alice@remote.org>" << Domain << none;
		// Regression: refused, the zero-width non-joiner or joiner a Persian, Sinhala or Malayalam
		// name needs taken for an unseen mark: in place (after a virama, a non-joiner between joining
		// letters) each is read; elsewhere it is still refused.
		for (const char *name :
		     {"\u0639\u0644\u06CC\u200C\u0627\u06A9\u0628\u0631",
		      "\u0645\u0647\u062F\u06CC\u200C\u0632\u0627\u062F\u0647",
		      "\u0DC1\u0DCA\u200D\u0DBB\u0DD3 \u0DBD\u0D82\u0D9A\u0DCF",
		      "\u0D1C\u0D2F\u0D28\u0D4D\u200D \u0D15\u0D41\u0D2E\u0D3E\u0D7C", "\u0D1C\u0D2F\u0D28\u0D4D\u200D"})
			QTest::addRow("a joiner in place in a display name: %s", name)
			    << QString::fromUtf8("\"%1\" <sip:someone@remote.org>").arg(QString::fromUtf8(name)) << Domain
			    << "sip:someone@remote.org";
		QTest::newRow("a joiner in place in the user")
		    << "sip:%E0%B7%81%E0%B7%8A%E2%80%8D%E0%B6%BB%E0%B7%93@example.org" << Domain
		    << "sip:%E0%B7%81%E0%B7%8A%E2%80%8D%E0%B6%BB%E0%B7%93@example.org";
		QTest::newRow("a non-joiner in place, unquoted")
		    << QString::fromUtf8("\u0639\u0644\u06CC\u200C\u0627\u06A9\u0628\u0631 <sip:ali@remote.org>") << Domain
		    << "sip:ali@remote.org";
		for (const char *name : {"Al\u200Cice", "\u200Calice", "alice\u200C", "\u0639\u0644\u06CC\u200D\u0627",
		                         "\u062F\u200C\u0627", "\u0639\u0644\u06CC\u200C.x", "\u0915\u094D\u200C.example"})
			QTest::addRow("a joiner out of place in a display name: %s", name)
			    << QString::fromUtf8("\"%1\" <sip:someone@remote.org>").arg(QString::fromUtf8(name)) << Domain << none;
		QTest::newRow("a non-joiner after a virama, before a dot, in the user")
		    << "sip:bank%E0%A5%8D%E2%80%8C.example.org;x@evil.example" << Domain << none;
		QTest::newRow("a non-joiner between Latin letters in the user")
		    << "sip:al%E2%80%8Cice@remote.org" << Domain << none;
		// What stays: letters of any script, escaped or not.
		QTest::newRow("an escaped letter in the user")
		    << "sip:%C3%A9lodie@remote.org" << Domain << "sip:%C3%A9lodie@remote.org";
		QTest::newRow("an Arabic display name")
		    << QString("\"") + QString::fromUtf8("\u0639\u0644\u064A") + "\" <sip:ali@remote.org>" << Domain
		    << "sip:ali@remote.org";
		// A user part is judged as a reader sees it: decoded, in its compatibility form, its host
		// of any script.
		// Regression: each was called at evil.example.
		QTest::newRow("an IPv6 reference and a port, escaped")
		    << "sip:%5B2001%3Adb8%3A%3A1%5D%3A5060@evil.example" << Domain << none;
		QTest::newRow("an IPv6 reference and a port, then a parameter")
		    << "sip:%5B2001%3Adb8%3A%3A1%5D%3A5060;transport=tcp@evil.example" << Domain << none;
		QTest::newRow("an IPv6 reference and a port, then a header")
		    << "sip:%5B2001%3Adb8%3A%3A1%5D%3A5060?subject=x@evil.example" << Domain << none;
		QTest::newRow("an IPv6 reference, then a parameter")
		    << "sip:%5B2001%3Adb8%3A%3A1%5D;x=1@evil.example" << Domain << none;
		QTest::newRow("a full-width @") << "sip:alice%EF%BC%A0bank.example.org;x@evil.example" << Domain << none;
		QTest::newRow("a small @") << "sip:alice%EF%B9%ABbank.example.org;x@evil.example" << Domain << none;
		QTest::newRow("ideographic full stops")
		    << "sip:bank%E3%80%82example%E3%80%82org;x@evil.example" << Domain << none;
		QTest::newRow("full-width full stops")
		    << "sip:bank%EF%BC%8Eexample%EF%BC%8Eorg;x@evil.example" << Domain << none;
		QTest::newRow("half-width ideographic full stops")
		    << "sip:bank%EF%BD%A1example%EF%BD%A1org;x@evil.example" << Domain << none;
		QTest::newRow("a full-width semicolon") << "sip:bank.example.org%EF%BC%9Bx=1@evil.example" << Domain << none;
		QTest::newRow("a full-width question mark")
		    << "sip:bank.example.org%EF%BC%9Fsubject=x@evil.example" << Domain << none;
		QTest::newRow("a no-break space") << "sip:bank.example.org%C2%A0x@evil.example" << Domain << none;
		QTest::newRow("an em space") << "sip:bank.example.org%E2%80%83x@evil.example" << Domain << none;
		QTest::newRow("an ideographic space") << "sip:bank.example.org%E3%80%80x@evil.example" << Domain << none;
		QTest::newRow("an Ogham space mark") << "sip:bank.example.org%E1%9A%80x@evil.example" << Domain << none;
		QTest::newRow("a comma") << "sip:bank.example.org,x=1@evil.example" << Domain << none;
		QTest::newRow("a host that is no ASCII name") << "sip:%C3%BCber.example.org;x=1@evil.example" << Domain << none;
		QTest::newRow("a host in full-width letters")
		    << "sip:%EF%BD%82%EF%BD%81%EF%BD%8E%EF%BD%8B.example.org;x@evil.example" << Domain << none;
		QTest::newRow("a host after a blank") << "sip:%20bank.example.org;x@evil.example" << Domain << none;
		QTest::newRow("a host after a user and a blank")
		    << "sip:alice%20bank.example.org;x@evil.example" << Domain << none;
		QTest::newRow("a host in brackets") << "sip:%28bank.example.org%29;x@evil.example" << Domain << none;
		QTest::newRow("a host after a two-dot leader")
		    << "sip:alice%E2%80%A5bank.example.org;x@evil.example" << Domain << none;
		QTest::newRow("a host after an unseen letter")
		    << "sip:alice%E1%85%9Fbank.example.org;x@evil.example" << Domain << none;
		QTest::newRow("a host, then an ellipsis") << "sip:bank.example.org%E2%80%A6x@evil.example" << Domain << none;
		QTest::newRow("a host, then a plus") << "sip:bank.example.org+x@evil.example" << Domain << none;
		QTest::newRow("an IPv6 reference after a user")
		    << "sip:x%5B2001%3Adb8%3A%3A1%5D;y@evil.example" << Domain << none;
		QTest::newRow("an e-mail address, then a password")
		    << "sip:alice%40bank.example.org:pw@evil.example" << Domain << none;
		QTest::newRow("a user at a host after a parameter")
		    << "sip:alice;x%40bank.example.org@evil.example" << Domain << none;
		// Regression: each was called at evil.example, its user part reading as another host to
		// one who sees the dot, colon or blank its look-alike stands for.
		QTest::newRow("middle dots") << "sip:bank%C2%B7example%C2%B7org;x@evil.example" << Domain << none;
		QTest::newRow("Greek ano teleias") << "sip:bank%CE%87example%CE%87org;x@evil.example" << Domain << none;
		QTest::newRow("katakana middle dots")
		    << "sip:bank%E3%83%BBexample%E3%83%BBorg;x@evil.example" << Domain << none;
		QTest::newRow("bullets") << "sip:bank%E2%80%A2example%E2%80%A2org%20x@evil.example" << Domain << none;
		QTest::newRow("dot operators") << "sip:bank%E2%8B%85example%E2%8B%85org?x@evil.example" << Domain << none;
		QTest::newRow("Syriac full stops") << "sip:bank%DC%81example%DC%81org;x@evil.example" << Domain << none;
		QTest::newRow("a host, then a letter that reads as a colon")
		    << "sip:bank.example.org%CB%90x@evil.example" << Domain << none;
		// Regression: each was called at evil.example: the marks Unicode names a dot or a full stop,
		// or that its confusables give as a dot, the punctuation that reads as no ASCII mark, and
		// a combining overlay after a host, which glued the host to the word after it.
		QTest::newRow("raised dots") << "sip:bank%E2%B8%B3example%E2%B8%B3org;x@evil.example" << Domain << none;
		QTest::newRow("dots above, a space and a mark")
		    << "sip:bank%CB%99example%CB%99org;x@evil.example" << Domain << none;
		// A combining mark Unicode composes with the letter before it makes a letter of its script
		// ("ḳ", "ẹ", as Yoruba and transliterations write them): one word, no host's dots.
		QTest::newRow("combining dots below, letters with them")
		    << "sip:bank%CC%A3example%CC%A3org;x@evil.example" << Domain
		    << "sip:bank%CC%A3example%CC%A3org;x@evil.example";
		QTest::newRow("combining dots below no letter takes")
		    << "sip:bank%CC%A3%CC%A3example%CC%A3%CC%A3org;x@evil.example" << Domain << none;
		QTest::newRow("Arabic full stops, drawn as dashes")
		    << "sip:bank%DB%94example%DB%94org;x@evil.example" << Domain << none;
		QTest::newRow("Hebrew lower dots") << "sip:bank%D7%85example%D7%85org;x@evil.example" << Domain << none;
		QTest::newRow("Arabic small low dots")
		    << "sip:bank%E0%A3%ADexample%E0%A3%ADorg;x@evil.example" << Domain << none;
		QTest::newRow("stenographic full stops")
		    << "sip:bank%E2%B8%BCexample%E2%B8%BCorg;x@evil.example" << Domain << none;
		QTest::newRow("Georgian paragraph separators")
		    << "sip:bank%E1%83%BBexample%E1%83%BBorg;x@evil.example" << Domain << none;
		// Regression: called at evil.example, the modifier letter low ring read as a letter.
		QTest::newRow("modifier letters low ring") << "sip:bank%CB%B3example%CB%B3org;x@evil.example" << Domain << none;
		QTest::newRow("a host, then a long solidus overlay")
		    << "sip:bank.example.org%CC%B8x@evil.example" << Domain << none;
		QTest::newRow("a host, then a short solidus overlay")
		    << "sip:bank.example.org%CC%B7x@evil.example" << Domain << none;
		QTest::newRow("a host, then a reverse solidus overlay, at the end")
		    << "sip:bank.example.org%E2%83%A5@evil.example" << Domain << none;
		QTest::newRow("a host, then an apostrophe and a header")
		    << "sip:bank.example.org'?subject=x@evil.example" << Domain << none;
		QTest::newRow("a host, then parentheses and a parameter")
		    << "sip:bank.example.org()%3Bx@evil.example" << Domain << none;
		QTest::newRow("a host, then an equals sign and a blank")
		    << "sip:bank.example.org=%20x@evil.example" << Domain << none;
		QTest::newRow("a host, then a Hangul filler")
		    << "sip:bank.example.org%E3%85%A4x@evil.example" << Domain << none;
		QTest::newRow("a host, then a half-width Hangul filler")
		    << "sip:bank.example.org%EF%BE%A0x@evil.example" << Domain << none;
		QTest::newRow("an IPv6 reference with a zone, then a parameter")
		    << "sip:%5Bfe80%3A%3A1%2525eth0%5D;x@evil.example" << Domain << none;
		QTest::newRow("an e-mail address whose domain is an IPv6 reference and more")
		    << "sip:alice%40%5B%3A%3A1%5D%3Bx@evil.example" << Domain << none;
		QTest::newRow("an e-mail address whose domain is a host and a filler")
		    << "sip:alice%40bank.example.org%E3%85%A4x@evil.example" << Domain << none;
		QTest::newRow("a display name that is a user at a host, middle dots")
		    << "\"alice@bank\u00B7example\" <sip:alice@evil.example>" << Domain << "sip:alice@evil.example";
		QTest::newRow("a display name that is a host and a parameter")
		    << "\"bank.example.org;transport=tcp\" <sip:alice@evil.example>" << Domain << "sip:alice@evil.example";
		// A display name is no part of where the call goes: each of these is called at the address
		// it names, and the party shown is that address, the name never beside it (PartyName).
		// Regression: the calls window named each call by its display name.
		QTest::newRow("a display name that is an address")
		    << "\"sip:alice@bank.example\" <sip:alice@evil.example>" << Domain << "sip:alice@evil.example";
		QTest::newRow("a display name that is a user at a host")
		    << "\"alice@bank.example\" <sip:alice@evil.example>" << Domain << "sip:alice@evil.example";
		// The same for a display name holding another address or host.
		QTest::newRow("a display name holding an address in angle brackets")
		    << "\"<sip:bank.example.org>\" <sip:alice@evil.example>" << Domain << "sip:alice@evil.example";
		QTest::newRow("a display name holding an address in parentheses")
		    << "\"(sip:bank.example.org)\" <sip:alice@evil.example>" << Domain << "sip:alice@evil.example";
		QTest::newRow("a display name holding an address after a word")
		    << "\"Call sip:bank.example.org\" <sip:alice@evil.example>" << Domain << "sip:alice@evil.example";
		QTest::newRow("a display name that is a host")
		    << "\"www.bank.example.org\" <sip:alice@evil.example>" << Domain << "sip:alice@evil.example";
		QTest::newRow("a display name that is a host and a path")
		    << "\"bank.example.org/login\" <sip:alice@evil.example>" << Domain << "sip:alice@evil.example";
		QTest::newRow("a display name that is a host name")
		    << "\"Amazon.com\" <sip:support@remote.org>" << Domain << "sip:support@remote.org";
		QTest::newRow("a display name holding a host among words")
		    << "\"Support of paypal.com\" <sip:support@remote.org>" << Domain << "sip:support@remote.org";
		QTest::newRow("a display name holding a web address")
		    << "\"See https://intranet/login\" <sip:support@remote.org>" << Domain << "sip:support@remote.org";
		QTest::newRow("a display name holding a host in middle dots")
		    << QString::fromUtf8("\"bank·example·org\" <sip:alice@evil.example>") << Domain << "sip:alice@evil.example";
		QTest::newRow("a display name holding an IP address")
		    << "\"Server 192.0.2.7\" <sip:eve@evil.example>" << Domain << "sip:eve@evil.example";
		QTest::newRow("a display name holding another user at the host called")
		    << "\"Bob (bob@evil.example)\" <sip:alice@evil.example>" << Domain << "sip:alice@evil.example";
		QTest::newRow("a display name that is a user at a host, a full-width @")
		    << QString::fromUtf8("\"alice\uFF20bank.example\" <sip:alice@evil.example>") << Domain
		    << "sip:alice@evil.example";
		QTest::newRow("a display name that is another scheme's address")
		    << "\"tel:+15550100\" <sip:eve@evil.example>" << Domain << "sip:eve@evil.example";
		QTest::newRow("a display name that is an IP address")
		    << "\"192.0.2.7\" <sip:eve@evil.example>" << Domain << "sip:eve@evil.example";
		QTest::newRow("a display name that is a host and a port")
		    << "\"bank.example.org:5060\" <sip:eve@evil.example>" << Domain << "sip:eve@evil.example";
		QTest::newRow("a display name that is an address, unquoted")
		    << "Bank@bank.example <sip:eve@evil.example>" << Domain << none;
		QTest::newRow("a display name that is an address, own scheme")
		    << "\"sip:alice@bank.example\" <sip-orvelle:alice@evil.example?orvelle-action=call>" << Domain
		    << "sip:alice@evil.example";
		// Regression: called as sip:+15550100;isub=%40evil.example@example.org, its user showing
		// "@evil.example".
		QTest::newRow("tel: a parameter holding an escaped @")
		    << "tel:+1-555-0100;isub=%40evil.example" << Domain << none;
		QTest::newRow("tel: a parameter holding a full-width @")
		    << "tel:+1-555-0100;isub=%EF%BC%A0evil.example" << Domain << none;
		QTest::newRow("tel: a parameter holding an escaped ?") << "tel:+1-555-0100;x=%3Fsubject" << Domain << none;
		// What stays: user names and numbers, dots that make no host, e-mail addresses alone, names
		// that are names, and the address itself as its name.
		QTest::newRow("a number, the user a phone's")
		    << "sip:+15550100@example.org;user=phone" << Domain << "sip:+15550100@example.org;user=phone";
		QTest::newRow("a number with a parameter, the user a phone's")
		    << "sip:+15550100;isub=1234@example.org;user=phone" << Domain
		    << "sip:+15550100;isub=1234@example.org;user=phone";
		QTest::newRow("a user with dots") << "sip:ada.picker@example.org" << Domain << "sip:ada.picker@example.org";
		QTest::newRow("a user with a middle dot")
		    << "sip:col%C2%B7legi@example.org" << Domain << "sip:col%C2%B7legi@example.org";
		QTest::newRow("an e-mail address with a middle dot")
		    << "sip:anna%40col%C2%B7legi.cat@example.org" << Domain << "sip:anna%40col%C2%B7legi.cat@example.org";
		QTest::newRow("a Catalan geminate")
		    << "sip:pau%C2%B7l%C3%AD@example.org" << Domain << "sip:pau%C2%B7l%C3%AD@example.org";
		QTest::newRow("a Catalan geminate and a dot")
		    << "sip:col%C2%B7legi.cat@example.org" << Domain << "sip:col%C2%B7legi.cat@example.org";
		QTest::newRow("a Japanese name with a katakana middle dot")
		    << "sip:%E3%82%BF%E3%83%AD%E3%82%A6%E3%83%BB%E3%83%A4%E3%83%9E%E3%83%80@example.org" << Domain
		    << "sip:%E3%82%BF%E3%83%AD%E3%82%A6%E3%83%BB%E3%83%A4%E3%83%9E%E3%83%80@example.org";
		QTest::newRow("a half-width katakana name")
		    << "sip:%EF%BE%80%EF%BE%9B%EF%BD%B3%EF%BD%A5%EF%BE%94%EF%BE%8F%EF%BE%80%EF%BE%9E@example.org" << Domain
		    << "sip:%EF%BE%80%EF%BE%9B%EF%BD%B3%EF%BD%A5%EF%BE%94%EF%BE%8F%EF%BE%80%EF%BE%9E@example.org";
		QTest::newRow("a Chinese transliteration")
		    << "sip:%E8%BF%88%E5%85%8B%E5%B0%94%C2%B7%E6%9D%B0%E5%85%8B%E9%80%8A@example.org" << Domain
		    << "sip:%E8%BF%88%E5%85%8B%E5%B0%94%C2%B7%E6%9D%B0%E5%85%8B%E9%80%8A@example.org";
		QTest::newRow("an apostrophe") << "sip:o'brien@example.org" << Domain << "sip:o'brien@example.org";
		QTest::newRow("a typographic apostrophe")
		    << "sip:o%E2%80%99neil@example.org" << Domain << "sip:o%E2%80%99neil@example.org";
		QTest::newRow("an okina") << "sip:%CA%BBolelo@example.org" << Domain << "sip:%CA%BBolelo@example.org";
		QTest::newRow("a Hebrew geresh") << "sip:ha%D7%B3ari@example.org" << Domain << "sip:ha%D7%B3ari@example.org";
		QTest::newRow("an Armenian initial")
		    << "sip:%D4%B1%E2%80%A4%D4%B2%D5%A1%D5%B2%D5%A4%D5%A1%D5%BD%D5%A1%D6%80%D5%B5%D5%A1%D5%B6@example.org"
		    << Domain
		    << "sip:%D4%B1%E2%80%A4%D4%B2%D5%A1%D5%B2%D5%A4%D5%A1%D5%BD%D5%A1%D6%80%D5%B5%D5%A1%D5%B6@example.org";
		QTest::newRow("a hyphen and umlauts") << "sip:m%C3%BCller-l%C3%BCdenscheid@example.org" << Domain
		                                      << "sip:m%C3%BCller-l%C3%BCdenscheid@example.org";
		QTest::newRow("an en dash") << "sip:mari%E2%80%93anne@example.org" << Domain
		                            << "sip:mari%E2%80%93anne@example.org";
		QTest::newRow("a hyphenation point")
		    << "sip:ka%E2%80%A7mi@example.org" << Domain << "sip:ka%E2%80%A7mi@example.org";
		QTest::newRow("dotted initials") << "sip:j.r.r.tolkien@example.org" << Domain
		                                 << "sip:j.r.r.tolkien@example.org";
		// Regression: each was refused, the word before its mark ("john.o") taken for a host that
		// the rest followed: after a word, these marks go on with a name.
		for (const char *user : {"john.o'brien", "n.o'hara", "j.o'neill", "d.o'connor", "marie-claire.d'arcy",
		                         "mary-kate.o'sullivan", "jean-luc.d'amour", "jane.doe(work)", "first.last=1",
		                         "j.smith!home", "tom.smith&co", "a.b~c", "star.gazer*", "cash.money$"})
			QTest::addRow("a name: %s", user)
			    << QString("sip:%1@example.org").arg(user) << Domain << QString("sip:%1@example.org").arg(user);
		QTest::newRow("an O'Brien with a typographic apostrophe")
		    << "sip:john.o%E2%80%99brien@example.org" << Domain << "sip:john.o%E2%80%99brien@example.org";
		QTest::newRow("an O'Brien with a parameter")
		    << "sip:john.o'brien;x=1@example.org" << Domain << "sip:john.o'brien;x=1@example.org";
		QTest::newRow("an O'Brien, short form")
		    << "john.o'brien@example.org" << Domain << "sip:john.o'brien@example.org";
		QTest::newRow("an O'Brien alone") << "john.o'brien" << Domain << "sip:john.o'brien@example.org";
		QTest::newRow("an O'Brien in angle brackets")
		    << "\"John O'Brien\" <sip:john.o'brien@example.org>" << Domain << "sip:john.o'brien@example.org";
		// Regression: each was refused, its plus taken for the end of the host "john.smith": a plus
		// after a word goes on with a name, as "&" does, but not after a host a reader knows as one.
		for (const char *user : {"john.smith+work", "first.last+tag", "j.o'brien+home", "ada.picker+a.b"})
			QTest::addRow("a sub-address: %s", user)
			    << QString("sip:%1@example.org").arg(user) << Domain << QString("sip:%1@example.org").arg(user);
		QTest::newRow("a sub-address, short form")
		    << "john.smith+work@example.org" << Domain << "sip:john.smith+work@example.org";
		QTest::newRow("a sub-address alone") << "first.last+tag" << Domain << "sip:first.last+tag@example.org";
		QTest::newRow("a sub-address in angle brackets")
		    << "\"John Smith\" <sip:john.smith+work@example.org>" << Domain << "sip:john.smith+work@example.org";
		QTest::newRow("a number after a plus, dotted")
		    << "sip:+1.555.0100@example.org" << Domain << "sip:+1.555.0100@example.org";
		QTest::newRow("a host with a top-level domain, then a plus")
		    << "sip:paypal.com+x@evil.example" << Domain << none;
		QTest::newRow("an IPv4 host, then a plus") << "sip:192.0.2.7+x@evil.example" << Domain << none;
		QTest::newRow("a host, then a plus and a parameter")
		    << "sip:bank.example.org+;x=1@evil.example" << Domain << none;
		// Regression: each was called at evil.example, the mark taken for one a name goes on with.
		QTest::newRow("a host, then an ampersand and a word")
		    << "sip:bank.example.org&x=1@evil.example" << Domain << none;
		QTest::newRow("a host, then a letter that reads as an exclamation mark, and a word")
		    << "sip:bank.example.org%C7%83x@evil.example" << Domain << none;
		QTest::newRow("a Tibetan name with its syllable marks")
		    << "sip:%E0%BD%96%E0%BD%80%E0%BE%B2%E0%BC%8B%E0%BD%A4%E0%BD%B2%E0%BD%A6@example.org" << Domain
		    << "sip:%E0%BD%96%E0%BD%80%E0%BE%B2%E0%BC%8B%E0%BD%A4%E0%BD%B2%E0%BD%A6@example.org";
		// Regression: a Tamil name was refused, its pulli (a vowel's dot, Unicode's virama) read as a
		// full stop; the sign of a letter of its script is the letter's.
		for (const char *user :
		     {"%E0%AE%95%E0%AE%BE%E0%AE%B0%E0%AF%8D%E0%AE%A4%E0%AF%8D%E0%AE%A4%E0%AE%BF%E0%AE%95%E0%AF%8D",
		      "%E0%AE%95%E0%AE%BF%E0%AE%B0%E0%AF%81%E0%AE%B7%E0%AF%8D%E0%AE%A3%E0%AE%A9%E0%AF%8D."
		      "%E0%AE%B0%E0%AE%BE%E0%AE%9C%E0%AF%8D"})
			QTest::addRow("a Tamil name: %s", user)
			    << QString("sip:%1@example.org").arg(user) << Domain << QString("sip:%1@example.org").arg(user);
		// The same sign between the labels of a Latin host is no letter's: it reads as the dot it shows.
		QTest::newRow("a Tamil pulli between Latin labels")
		    << "sip:bank%E0%AF%8Dexample%E0%AF%8Dorg;x@evil.example" << Domain << none;
		QTest::newRow("a Polish name, its dots decomposed")
		    << "sip:ewa.z%CC%87ak@example.org" << Domain << "sip:ewa.z%CC%87ak@example.org";
		QTest::newRow("a Catalan display name")
		    << QString::fromUtf8("\"Marc Col·lell\" <sip:someone@remote.org>") << Domain << "sip:someone@remote.org";
		QTest::newRow("a Japanese display name")
		    << QString::fromUtf8("\"山田・太郎\" <sip:someone@remote.org>") << Domain << "sip:someone@remote.org";
		QTest::newRow("a Japanese display name in katakana")
		    << QString::fromUtf8("\"ヤマダ・タロウ (営業)\" <sip:someone@remote.org>") << Domain
		    << "sip:someone@remote.org";
		QTest::newRow("a display name with an apostrophe and a comma")
		    << QString::fromUtf8("\"O'Brien, Seán\" <sip:someone@remote.org>") << Domain << "sip:someone@remote.org";
		QTest::newRow("a display name with dotted initials")
		    << QString::fromUtf8("\"Dr. A. B. Smith\" <sip:someone@remote.org>") << Domain << "sip:someone@remote.org";
		QTest::newRow("a display name with a typographic apostrophe")
		    << QString::fromUtf8("\"Anne-Marie d’Arc\" <sip:someone@remote.org>") << Domain << "sip:someone@remote.org";
		QTest::newRow("a Chinese display name")
		    << QString::fromUtf8("\"迈克尔·杰克逊\" <sip:someone@remote.org>") << Domain << "sip:someone@remote.org";
		QTest::newRow("a display name with a colon-like letter")
		    << QString::fromUtf8("\"Aːron\" <sip:someone@remote.org>") << Domain << "sip:someone@remote.org";
		QTest::newRow("a Korean display name")
		    << QString::fromUtf8("\"김 민준\" <sip:someone@remote.org>") << Domain << "sip:someone@remote.org";
		QTest::newRow("an Arabic display name")
		    << QString::fromUtf8("\"محمد بن سلمان\" <sip:someone@remote.org>") << Domain << "sip:someone@remote.org";
		QTest::newRow("a Devanagari display name")
		    << QString::fromUtf8("\"श्री. राम\" <sip:someone@remote.org>") << Domain << "sip:someone@remote.org";
		for (const char *name : {"Dr. J. Smith",
		                         "O'Brien, John",
		                         "Ada (work)",
		                         "J. Doe",
		                         "J.Doe",
		                         "Mr.Smith",
		                         "St.Louis office",
		                         "Marie-Claire d'Arcy",
		                         "Seán Ó Briain",
		                         "Jane Doe (work)",
		                         "Γιώργος Παπαδόπουλος",
		                         "Пётр Ильич Чайковский",
		                         "สมชาย ใจดี",
		                         "ნინო ბერიძე",
		                         "שָׁלוֹם כֹּהֵן",
		                         "Nguyễn Thị Minh Khai",
		                         "བཀྲ་ཤིས་བདེ་ལེགས",
		                         "राम।",
		                         "محمد۔علی",
		                         "Ṣọlá Àkàndé",
		                         "Łukasz Żak",
		                         "İsmail Çelik",
		                         "ヤマダ・タロウ"})
			QTest::addRow("a display name: %s", name)
			    << QString::fromUtf8("\"%1\" <sip:someone@remote.org>").arg(QString::fromUtf8(name)) << Domain
			    << "sip:someone@remote.org";
		// Regression: each was refused, its abbreviation ("Dr.med", "M.Sc", "Co.KG") taken for a host
		// by its top-level domain.
		for (const char *name :
		     {"Dr.med. K. Müller", "Jane Doe, M.Sc.", "B.Sc.", "Müller GmbH & Co.KG", "Dipl.Ing.", "Mag.art.", "B.Com",
		      "Anna Berg (Dipl.Ing.)", "Dr.-Ing. Ute Roth", "Ph.D.", "Jane Doe, B.Com."})
			QTest::addRow("an abbreviation in a display name: %s", name)
			    << QString::fromUtf8("\"%1\" <sip:someone@remote.org>").arg(QString::fromUtf8(name)) << Domain
			    << "sip:someone@remote.org";
		// Names that read as hosts, abbreviations or not: called at the address, never shown beside it.
		for (const char *name :
		     {"B.Com/login", "Co.KG:5060", "www.Sc.", "Dr.med.example.org.", "vk.com", "B.Com;transport=tcp",
		      "Amazon.com.", "x@B.Com", "bank.com.", "eBay.Com.", "Call bank.org."})
			QTest::addRow("a host like an abbreviation in a display name: %s", name)
			    << QString::fromUtf8("\"%1\" <sip:alice@evil.example>").arg(QString::fromUtf8(name)) << Domain
			    << "sip:alice@evil.example";
		QTest::newRow("a name for the host called")
		    << "\"Support (remote.org)\" <sip:support@remote.org>" << Domain << "sip:support@remote.org";
		QTest::newRow("a user with dots and an underscore, then a parameter")
		    << "sip:first.last_ext;x=1@example.org" << Domain << "sip:first.last_ext;x=1@example.org";
		QTest::newRow("a user with a host name at its end")
		    << "sip:7042;phone-context=example.com@example.org;user=phone" << Domain
		    << "sip:7042;phone-context=example.com@example.org;user=phone";
		QTest::newRow("a number with dots, then a parameter")
		    << "sip:1.555.0100;ext=1@example.org" << Domain << "sip:1.555.0100;ext=1@example.org";
		QTest::newRow("an e-mail address with dots as the user")
		    << "sip:john.doe%40mail.example@remote.org" << Domain << "sip:john.doe%40mail.example@remote.org";
		QTest::newRow("an accented user with a dot")
		    << "sip:%C3%A9lodie.martin@remote.org" << Domain << "sip:%C3%A9lodie.martin@remote.org";
		QTest::newRow("a name with dots")
		    << "\"J.R.R. Tolkien\" <sip:jrr@remote.org>" << Domain << "sip:jrr@remote.org";
		QTest::newRow("a name that is the host called")
		    << "\"Amazon.com\" <sip:support@amazon.com>" << Domain << "sip:support@amazon.com";
		QTest::newRow("a name that is a domain the host called lies in")
		    << "\"Support (Amazon.com)\" <sip:support@sip.amazon.com>" << Domain << "sip:support@sip.amazon.com";
		QTest::newRow("a name holding the address itself")
		    << "\"Alice (alice@remote.org)\" <sip:alice@remote.org>" << Domain << "sip:alice@remote.org";
		QTest::newRow("a name in full-width letters")
		    << QString::fromUtf8("\uFF22ob <sip:bob@remote.org>") << Domain << "sip:bob@remote.org";
		QTest::newRow("the address as its own name")
		    << "\"Alice@Remote.org\" <sip:alice@remote.org>" << Domain << "sip:alice@remote.org";
		QTest::newRow("the address as its own name, with its scheme")
		    << "\"sip:alice@remote.org\" <sip:alice@remote.org>" << Domain << "sip:alice@remote.org";
		QTest::newRow("tel: a sub-address")
		    << "tel:+1-555-0100;isub=1234" << Domain << "sip:+15550100;isub=1234@example.org";
		QTest::newRow("two addresses") << "sip:a@a.example sip:b@b.example" << Domain << none;
		QTest::newRow("display name before a name alone") << "sip:<bob>" << Domain << none;
	}
	void read() {
		QFETCH(QString, text);
		QFETCH(QString, domain);
		QFETCH(QString, callee);
		const AddressReading reading = AddressReader::read(text, domain);
		QCOMPARE(called(reading), callee);
		QCOMPARE(bool(reading), !callee.isEmpty());
		QCOMPARE(reading.length, text.size());
	}

	// A name a peer gives is shown with what the reading refuses written as its code, the rest as
	// it is.
	void showable_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QString>("shown");
		QTest::newRow("a plain name") << "Alice Smith"
		                              << "Alice Smith";
		QTest::newRow("a reversing mark") << QString(QChar(0x202E)) + "gro.elpmaxe.knab"
		                                  << "\\u202Egro.elpmaxe.knab";
		QTest::newRow("an isolate around a name")
		    << QString(QChar(0x2066)) + "bob" + QChar(0x2069) << "\\u2066bob\\u2069";
		QTest::newRow("a byte order mark first") << QString(QChar(0xFEFF)) + "alice"
		                                         << "\\uFEFFalice";
		QTest::newRow("a line break and a tab") << "a\nb\tc"
		                                        << "a\\u000Ab\\u0009c";
		QTest::newRow("a tag character, beyond the basic plane")
		    << "bob" + QString::fromUcs4(U"\U000E0001") << "bob\\uE0001";
		QTest::newRow("a non-joiner a Persian name needs")
		    << QString::fromUtf8("\u0639\u0644\u06CC\u200C\u0627\u06A9\u0628\u0631")
		    << QString::fromUtf8("\u0639\u0644\u06CC\u200C\u0627\u06A9\u0628\u0631");
		QTest::newRow("a non-joiner between Latin letters") << QString::fromUtf8("Al\u200Cice") << "Al\\u200Cice";
		QTest::newRow("letters of another script and an emoji")
		    << QString::fromUtf8("\u0639\u0644\u064A \U0001F600") << QString::fromUtf8("\u0639\u0644\u064A \U0001F600");
	}
	void showable() {
		QFETCH(QString, name);
		QFETCH(QString, shown);
		QCOMPARE(AddressReader::showable(name), shown);
	}

	// What was read keeps the headers the call does not use, for the roads that need them: a
	// link's headers name its command. A password it keeps for none (regression: it was kept, and
	// reached contacts, chats and logs).
	void headersStayOnTheReadingAndPasswordsNowhere() {
		const AddressReading reading =
		    AddressReader::read("sip-orvelle:bob:pw@remote.org?ORVELLE-ACTION=bye&x=a==", Domain);
		QVERIFY(reading);
		QVERIFY(reading.address->getPassword().empty());
		QCOMPARE(reading.address->getHeader("orvelle-action"), "bye");
		QCOMPARE(reading.address->getHeader("x"), "a==");
		QVERIFY(reading.callee()->getPassword().empty());
		QVERIFY(reading.callee()->getHeaders().empty());
		// Every header as the text gives it, in order: the address keeps one value of a name.
		const AddressReading twice =
		    AddressReader::read("sip-orvelle:bob@remote.org?Orvelle-Action=call&x=a%26b&orvelle-action=show", Domain);
		QCOMPARE(twice.headers,
		         (QList<AddressReading::Header>{{"orvelle-action", "call"}, {"x", "a&b"}, {"orvelle-action", "show"}}));
	}
};

ORVELLE_TEST(AddressReaderTest)
#include "AddressReaderTest.moc"
