// Query values and path segments of requests to the service reach it as they were given.
#include "TestRegistry.h"

#include "service/Tovik7QueryEncoder.h"

#include <QtTest>

class Tovik7QueryEncoderTest : public QObject {
	Q_OBJECT

private slots:
	// Regression: "+" was sent as it stood and a service that reads the query as a form took it
	// for a space ("+15555550142" arrived as " 15555550142").
	void values_data() {
		QTest::addColumn<QString>("value");
		QTest::addColumn<QString>("encoded");
		QTest::newRow("plus") << "+15555550142"
		                      << "%2B15555550142";
		QTest::newRow("ampersand") << "a&b"
		                           << "a%26b";
		QTest::newRow("equals") << "a=b"
		                        << "a%3Db";
		QTest::newRow("percent") << "100%"
		                         << "100%25";
		QTest::newRow("space") << "a b"
		                       << "a%20b";
		QTest::newRow("semicolon") << "a;b"
		                           << "a%3Bb";
		QTest::newRow("hash and slash") << "#1/2"
		                                << "%231%2F2";
		QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë 😀") << "Zo%C3%AB%20%F0%9F%98%80";
		QTest::newRow("unreserved") << "aZ09-._~"
		                            << "aZ09-._~";
	}
	void values() {
		QFETCH(QString, value);
		QFETCH(QString, encoded);
		QCOMPARE(Tovik7QueryEncoder::percentEncoded(value), encoded);
		const QUrl url =
		    Tovik7QueryEncoder::withQuery(QUrl("https://web.example/app/op"), QUrlQuery{{"id", value}, {"q", "x"}});
		QCOMPARE(url.toEncoded(), QByteArray("https://web.example/app/op?id=" + encoded.toLatin1() + "&q=x"));
		// Read back as a form, "+" for a space first, the value is the one given.
		const QByteArray sent = url.toEncoded().split('?').last().split('&').first().mid(3);
		QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray(sent).replace('+', ' '))), value);
	}

	void noQuery() {
		QCOMPARE(Tovik7QueryEncoder::withQuery(QUrl("https://web.example/app/op?old=1"), {}).toEncoded(),
		         QByteArray("https://web.example/app/op"));
	}
};

ORVELLE_TEST(Tovik7QueryEncoderTest)
#include "Tovik7QueryEncoderTest.moc"
