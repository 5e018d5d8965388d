/*
 * Pins what Constants offers: the pattern for SIP URIs with a transport, the reactions, and the
 * properties QML reads. Each pattern row is tried on the ready uriRegExp and on an expression
 * built from UriPosixPattern, so the two spellings cannot part on these cases. The property test
 * walks the meta-object in order, so adding, removing, renaming or moving a property means
 * changing its list as well.
 */
#include "TestRegistry.h"

#include "tool/Constants.h"

#include <QtTest>

class ConstantsTest : public QObject {
	Q_OBJECT
private slots:
	// The same cases run in QML (tests/view/tst_constants.qml).
	void uriRegExp_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<bool>("matches");
		QTest::newRow("sip, three letters") << "sip:abc;transport=tls" << true;
		QTest::newRow("sips, dotted host") << "sips:host.example.org;transport=tcp" << true;
		QTest::newRow("port") << "sip:host.example.org:5060;transport=udp" << true;
		QTest::newRow("dtls") << "sip:a.b.c;transport=dtls" << true;
		QTest::newRow("inside other text") << "call sip:abc1;transport=udp now" << true;
		QTest::newRow("brackets, as the original pattern reads") << "sip:a[bc]];transport=udp" << true;
		// One letter fewer than the first row, which matches: the host needs at least three
		// characters.
		QTest::newRow("two letters") << "sip:ab;transport=tls" << false;
		QTest::newRow("user and host") << "sip:user@host.org;transport=tls" << false;
		QTest::newRow("no transport") << "sip:host.org" << false;
		QTest::newRow("unknown transport") << "sip:host.org;transport=sctp" << false;
		QTest::newRow("upper-case transport") << "sip:host.org;transport=TLS" << false;
		QTest::newRow("upper-case scheme") << "SIP:host.org;transport=tls" << false;
		QTest::newRow("other scheme") << "tel:12345;transport=udp" << false;
		// Three letters would be long enough, as in the first row, so what fails here is that they
		// lie outside ASCII.
		QTest::newRow("non-ASCII letters") << "sip:ééé;transport=udp" << false;
		QTest::newRow("starts with a dot") << "sip:.abc;transport=udp" << false;
	}
	void uriRegExp() {
		QFETCH(QString, text);
		QFETCH(bool, matches);
		const Constants constants;
		QVERIFY(constants.uriRegExp.isValid());
		QCOMPARE(constants.uriRegExp.match(text).hasMatch(), matches);
		// The portable spelling reads exactly as the POSIX one.
		const QRegularExpression posix(QString::fromLatin1(Constants::UriPosixPattern));
		// An invalid expression matches nothing, so without this check the rows that expect no
		// match would pass on a broken pattern.
		QVERIFY(posix.isValid());
		QCOMPARE(posix.match(text).hasMatch(), matches);
	}

	void reactions() {
		const QStringList reactions = Constants::getReactionsList();
		QCOMPARE(reactions.size(), 6);
		// Compared by code point, as one visible sign may take several: the first reaction is a
		// heart followed by the variation selector 0xFE0F.
		QCOMPARE(reactions[0].toUcs4(), (QList<uint>{0x2764, 0xFE0F}));
		QCOMPARE(reactions[5].toUcs4(), QList<uint>{0x1F620});
	}

	void qmlPropertiesAreReadOnly() {
		Constants constants;
		const QMetaObject *meta = constants.metaObject();
		const QStringList expected{"PasswordRecoveryUrl",   "CguUrl",           "PrivatePolicyUrl", "ContactUrl",
		                           "TranslationUrl",        "DefaultSipDomain", "DefaultFont",      "DefaultLocale",
		                           "maxMosaicParticipants", "reactionsList",    "uriRegExp"};
		QStringList names;
		// Starting at propertyOffset() leaves out what QObject declares, such as objectName.
		for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
			QVERIFY(!meta->property(i).isWritable());
			QVERIFY(meta->property(i).isConstant());
			names << meta->property(i).name();
		}
		QCOMPARE(names, expected);
		QCOMPARE(constants.property("maxMosaicParticipants").toInt(), 6);
		QCOMPARE(constants.property("DefaultFont").toString(), QStringLiteral("Noto Sans"));
		QCOMPARE(constants.property("DefaultSipDomain").toString(), QString::fromLatin1(Constants::DefaultSipDomain));
		// setProperty returns false for a declared property that cannot be written.
		QVERIFY(!constants.setProperty("maxMosaicParticipants", 7));
	}
};

ORVELLE_TEST(ConstantsTest)
#include "ConstantsTest.moc"
