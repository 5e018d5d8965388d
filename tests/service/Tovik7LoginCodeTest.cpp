/*
 * Checks the text and JSON side of signing in by emailed code: input validation, request bodies,
 * the sentence for a failed reply and the wait before a resend. Except for the direct comparisons
 * in bodies, the tests are table driven: Qt Test runs the _data slot, then the slot of the same
 * name once per row. QFETCH and QTEST find columns by their text names, so a renamed column must
 * change in both slots.
 */
#include "service/Tovik7LoginCode.h"
#include "TestRegistry.h"

#include <QtTest>

class Tovik7LoginCodeTest : public QObject {
	Q_OBJECT
private slots:
	void checks_data() {
		QTest::addColumn<QString>("text");
		// Both validators run on each row, so a row states two verdicts: "012345" is a code but no
		// email.
		QTest::addColumn<bool>("email");
		QTest::addColumn<bool>("code");
		QTest::newRow("address") << "ada@acme.example" << true << false;
		QTest::newRow("address with a blank") << "ada @acme.example" << false << false;
		QTest::newRow("address without a dot after the at") << "ada@acme" << false << false;
		QTest::newRow("two ats") << "ada@b@acme.example" << false << false;
		QTest::newRow("six digits") << "012345" << false << true;
		QTest::newRow("five digits") << "01234" << false << false;
		QTest::newRow("seven digits") << "0123456" << false << false;
		// These are Unicode decimal digits, which QChar::isDigit would accept; the row limits
		// codes to ASCII digits.
		QTest::newRow("full-width digits") << QString::fromUtf8("０１２３４５") << false << false;
		QTest::newRow("leading blank") << " 012345" << false << false;
	}
	void checks() {
		QFETCH(QString, text);
		QTEST(Tovik7LoginCode::validEmail(text), "email");
		QTEST(Tovik7LoginCode::validCode(text), "code");
	}

	void bodies() {
		const QJsonObject request = Tovik7LoginCode::requestBody("  Ada@ACME.example ", "dev-1");
		QCOMPARE(request, QJsonObject({{"email", "ada@acme.example"}, {"device_id", "dev-1"}}));
		// Only the email is trimmed and lower-cased. The code " 0123" keeps its blank and is not
		// rejected, so validation has to happen separately. With three arguments, platform comes
		// out as "unknown".
		QCOMPARE(
		    Tovik7LoginCode::verifyBody(" Ada@ACME.example", " 0123", "dev-1"),
		    QJsonObject(
		        {{"email", "ada@acme.example"}, {"device_id", "dev-1"}, {"code", " 0123"}, {"platform", "unknown"}}));
	}

	void errorMessage_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QByteArray>("body");
		QTest::addColumn<QString>("sentence");
		const QString generic = "Tovik7 could not complete code sign-in. Please try again.";
		const QString invalidCode = "That code is invalid or expired. Request a new code and try again.";
		// Status 0 stands for a request that got no HTTP answer.
		QTest::newRow("no answer") << 0 << QByteArray()
		                           << "We couldn't reach Tovik7. Check your connection and try again.";
		QTest::newRow("400 invalid_email")
		    << 400 << QByteArray(R"({"error":"invalid_email"})") << "Enter a valid email address.";
		QTest::newRow("400 invalid_code") << 400 << QByteArray(R"({"error":"invalid_code"})") << invalidCode;
		// The error name is matched case-sensitively, so this spelling gets the generic sentence.
		QTest::newRow("400 other case") << 400 << QByteArray(R"({"error":"Invalid_Code"})") << generic;
		// For 401 the status alone decides; the body need not parse.
		QTest::newRow("401") << 401 << QByteArray("not json") << invalidCode;
		QTest::newRow("404") << 404 << QByteArray()
		                     << "Email code sign-in is temporarily unavailable. Use your password or try again later.";
		QTest::newRow("409 not provisionable") << 409 << QByteArray(R"({"error":"account_not_provisionable"})")
		                                       << "This account has no active phone extension.";
		QTest::newRow("409 other") << 409 << QByteArray(R"({"error":"other"})") << generic;
		QTest::newRow("429") << 429 << QByteArray() << "Too many sign-in attempts. Please wait before trying again.";
		QTest::newRow("502") << 502 << QByteArray() << "Tovik7 sign-in is temporarily unavailable. Please try again.";
		QTest::newRow("503") << 503 << QByteArray() << "Tovik7 sign-in is temporarily unavailable. Please try again.";
		QTest::newRow("500") << 500 << QByteArray() << generic;
	}
	void errorMessage() {
		QFETCH(int, status);
		QFETCH(QByteArray, body);
		QTEST(Tovik7LoginCode::errorMessage(status, body), "sentence");
	}

	void resendAfter_data() {
		QTest::addColumn<QByteArray>("body");
		QTest::addColumn<int>("seconds");
		// A missing or null wait falls back to 60, while a present but unusable one gives -1.
		QTest::newRow("absent") << QByteArray(R"({"success":true})") << 60;
		QTest::newRow("null") << QByteArray(R"({"success":true,"resend_after":null})") << 60;
		QTest::newRow("zero") << QByteArray(R"({"success":true,"resend_after":0})") << 0;
		QTest::newRow("a day") << QByteArray(R"({"success":true,"resend_after":86400})") << 86400;
		// The upper bound is inclusive: 86400 passes, 86401 does not.
		QTest::newRow("over a day") << QByteArray(R"({"success":true,"resend_after":86401})") << -1;
		QTest::newRow("negative") << QByteArray(R"({"success":true,"resend_after":-1})") << -1;
		QTest::newRow("fraction") << QByteArray(R"({"success":true,"resend_after":1.5})") << -1;
		QTest::newRow("number as text") << QByteArray(R"({"success":true,"resend_after":"30"})") << -1;
		// Success must be a JSON boolean; otherwise even a usable wait of 30 yields -1.
		QTest::newRow("success as text") << QByteArray(R"({"success":"true","resend_after":30})") << -1;
		QTest::newRow("no success") << QByteArray(R"({"resend_after":30})") << -1;
		QTest::newRow("not JSON") << QByteArray("30") << -1;
	}
	void resendAfter() {
		QFETCH(QByteArray, body);
		QTEST(Tovik7LoginCode::resendAfter(body), "seconds");
	}
};

// The .moc include below is needed because a Q_OBJECT class defined in a .cpp file would otherwise
// lack its meta-object code.
ORVELLE_TEST(Tovik7LoginCodeTest)
#include "Tovik7LoginCodeTest.moc"
