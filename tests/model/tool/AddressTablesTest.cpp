// The tables of ordinary names and of forms that read as another address, through the one reading
// and the party's name: ordinary names are called, and shown as their owners write them; a form
// that reads as another host is refused where the text would call elsewhere, and never shown as
// the party's name where a display name carries it.
#include "AddressTables.h"
#include "TestRegistry.h"

#include "model/tool/AddressReader.h"
#include "model/tool/PartyName.h"

#include <QUrl>
#include <QtTest>
#include <kestrova/address.h>

using namespace orvelle::test;

namespace {
const QString Domain = QStringLiteral("example.org");

QString called(const AddressReading &reading) {
	const auto callee = reading.callee();
	return callee ? QString::fromStdString(callee->asStringUriOnly()) : QString();
}

QString escaped(char32_t c) {
	return QString::fromLatin1(QString::fromUcs4(&c, 1).toUtf8().toPercentEncoding());
}
} // namespace

class AddressTablesTest : public QObject {
	Q_OBJECT
private slots:
	// Each road's form of an ordinary user part calls it where its "@" says.
	// Regression: "camil·la" read as the host camil.la, "cash.money$" as a host and a mark.
	void ordinaryUsersAreCalled_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("callee");
		for (const UserForm &form : ordinaryUsers()) {
			const QString uri = QStringLiteral("sip:%1@example.org").arg(form.user);
			QTest::addRow("%s", form.name) << uri << uri;
			QTest::addRow("%s, in angle brackets", form.name) << "\"Someone\" <" + uri + ">" << uri;
			QTest::addRow("%s, secure", form.name) << "sips:" + uri.mid(4) << "sips:" + uri.mid(4);
		}
	}
	void ordinaryUsersAreCalled() {
		QFETCH(QString, text);
		QFETCH(QString, callee);
		QCOMPARE(called(AddressReader::read(text, Domain)), callee);
	}

	// A user part that reads as another host before what follows calls nobody, whatever the road's
	// form. Regression: "sip:www.paypal.com(login)@evil.example" and a host followed by "=", "!",
	// "~", "*", "$", "&" or "'" and more text were called at evil.example.
	void usersReadingAsAnotherHostAreRefused_data() {
		QTest::addColumn<QString>("text");
		for (const UserForm &form : usersReadingAsAnotherHost()) {
			QTest::addRow("%s", form.name) << QStringLiteral("sip:%1@evil.example").arg(form.user);
			QTest::addRow("%s, in angle brackets", form.name)
			    << QStringLiteral("Bank <sips:%1@evil.example>").arg(form.user);
			QTest::addRow("%s, short form", form.name) << QStringLiteral("%1@evil.example").arg(form.user);
			QTest::addRow("%s, own scheme", form.name)
			    << QStringLiteral("sip-orvelle:%1@evil.example?orvelle-action=call").arg(form.user);
		}
	}
	void usersReadingAsAnotherHostAreRefused() {
		QFETCH(QString, text);
		QCOMPARE(called(AddressReader::read(text, Domain)), QString());
	}

	// Regression: each of these between the labels of a host was read as a letter or a mark of a
	// word, and "sip:bank<c>example<c>org;x@evil.example" was called at evil.example.
	void dotsOfOtherFormsJoinLabels_data() {
		QTest::addColumn<QString>("text");
		for (const char32_t dot : dotsOfOtherForms()) {
			const QString c = escaped(dot);
			QTest::addRow("U+%04X", uint(dot)) << QStringLiteral("sip:bank%1example%1org;x@evil.example").arg(c);
			QTest::addRow("U+%04X, then a header", uint(dot))
			    << QStringLiteral("sip:bank%1example%1org?subject=x@evil.example").arg(c);
			QTest::addRow("U+%04X, then a blank", uint(dot))
			    << QStringLiteral("sip:paypal%1com%20x@evil.example").arg(c);
		}
	}
	void dotsOfOtherFormsJoinLabels() {
		QFETCH(QString, text);
		QCOMPARE(called(AddressReader::read(text, Domain)), QString());
	}

	// An ordinary name is called, and shown beside the address as it is written, unless it reads
	// as a host. Regression: "Camil·la Puig" and the other Catalan "…l·la" names called nobody,
	// read as the top-level domain ".la".
	void ordinaryNamesAreCalled_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<bool>("shown");
		for (const NameForm &form : ordinaryNames())
			QTest::addRow("%s", form.name) << QString::fromUtf8(form.name) << form.shown;
	}
	void ordinaryNamesAreCalled() {
		QFETCH(QString, name);
		QFETCH(bool, shown);
		const QStringList texts{"\"" + name + "\" <sip:someone@remote.org>", "\"" + name + "\" <someone@remote.org>"};
		for (const QString &text : texts) {
			const AddressReading reading = AddressReader::read(text, Domain);
			QCOMPARE(called(reading), QString("sip:someone@remote.org"));
			QCOMPARE(PartyName::reached(*reading.address), QString("someone@remote.org"));
			QCOMPARE(PartyName::claimed(*reading.address), shown ? name : QString());
		}
	}

	// A display name that reads as another address or host is called at the address it names, and
	// the party is the address reached, that name never beside it. Regression: each was called at
	// evil.example, and the calls window named the call by the display name.
	void namesReadingAsAnotherAddressAreNotShown_data() {
		QTest::addColumn<QString>("name");
		for (const char *name : namesReadingAsAnotherAddress())
			QTest::addRow("%s", name) << QString::fromUtf8(name);
	}
	void namesReadingAsAnotherAddressAreNotShown() {
		QFETCH(QString, name);
		const QString quoted = QString(name).replace("\\", "\\\\").replace("\"", "\\\"");
		const AddressReading reading = AddressReader::read("\"" + quoted + "\" <sip:alice@evil.example>", Domain);
		QCOMPARE(called(reading), QString("sip:alice@evil.example"));
		QCOMPARE(PartyName::reached(*reading.address), QString("alice@evil.example"));
		QCOMPARE(PartyName::claimed(*reading.address), QString());
		QVERIFY(PartyName::readsAsAnotherAddress(name, *reading.address));
	}
};

ORVELLE_TEST(AddressTablesTest)
#include "AddressTablesTest.moc"
