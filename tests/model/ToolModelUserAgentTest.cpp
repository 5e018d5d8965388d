/*
 * Checks the user agent that ToolModel::computeUserAgent builds from a configuration. The device
 * name stands in parentheses, so its own parentheses and backslashes are expected escaped, and
 * apostrophes dropped. The rest of the expected string is put together at run time from the
 * machine's own values.
 */
#include "TestRegistry.h"

#include "app/utils/Utils.h"
#include "model/tool/ToolModel.h"

#include <QSysInfo>
#include <QtTest>
#include <kestrova/config.h>

class ToolModelUserAgentTest : public QObject {
	Q_OBJECT
private slots:
	void userAgent_data() {
		QTest::addColumn<QString>("deviceName"); // null: no "device_name" key
		QTest::addColumn<QString>("shown");
		QTest::newRow("host name") << QString() << QSysInfo::machineHostName().remove('\'');
		QTest::newRow("apostrophe and parentheses") << "Ann's Mac (2)"
		                                            << "Anns Mac \\(2\\)";
		QTest::newRow("backslash") << "desk\\1"
		                           << "desk\\\\1";
		QTest::newRow("placeholder stays") << "pc %1 %2"
		                                   << "pc %1 %2";
	}
	void userAgent() {
		QFETCH(QString, deviceName);
		QFETCH(QString, shown);
		auto config = kestrova::Config::newEmpty();
		if (!deviceName.isNull()) config->setString("ui", "device_name", deviceName.toStdString());
		// This machine's own system and Qt, whatever they are.
		QString system = QSysInfo::productType().replace(' ', '-') + "/" + QSysInfo::productVersion().remove(' ');
		// All values go into one arg call, which replaces in a single pass: a "%1" inside the
		// device name is not filled in again.
		QCOMPARE(ToolModel::computeUserAgent(config),
		         QString("Orvelle-Desktop/%1 (%2) %3 Qt/%4 KestrovaSDK")
		             .arg(QCoreApplication::applicationVersion(), shown, system.remove('\''), qVersion()));
		QVERIFY(Utils::getOsProduct().startsWith(QSysInfo::productType()));
	}
};

ORVELLE_TEST(ToolModelUserAgentTest)
#include "ToolModelUserAgentTest.moc"
