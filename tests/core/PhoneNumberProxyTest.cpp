// The countries of phone-number entry on a fixture table of dial plans: the literal filter, the
// code-unit sort and the row of a calling code.
#include "../model/DriverFixture.h"

#include "core/phone-number/PhoneNumberProxy.h"

#include "WaitLimit.h"
#include <QQmlEngine>
#include <kestrova/dial_plan.h>

using namespace orvelle::test;

namespace {
// In the factory's order: three countries share "1", and the first of them is not the first by name.
void useFixturePlans() {
	std::list<std::shared_ptr<kestrova::DialPlan>> plans;
	const std::vector<std::array<const char *, 3>> rows = {
	    {"Ghana", "GH", "233"}, {"France", "FR", "33"},        {"United States", "US", "1"}, {"Bahamas", "BS", "1"},
	    {"canada", "CA", "1"},  {"\xc3\x89gypte", "EG", "20"}, {"Dot.land", "DL", "99"},     {"Plus+Isle", "PI", "98"},
	};
	for (const auto &row : rows)
		plans.push_back(std::make_shared<kestrova::DialPlan>(row[0], row[1], row[2], 9, "00", "0"));
	kestrova::sim::setDialPlans(plans);
}

QStringList countries(const PhoneNumberProxy &proxy) {
	QStringList names;
	for (int row = 0; row < proxy.getCount(); ++row)
		names << qobject_cast<PhoneNumber *>(proxy.getAt(row).value<QObject *>())->getCountry();
	return names;
}
} // namespace

class PhoneNumberProxyTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		useFixturePlans();
	}
	void cleanup() {
		mFixture.reset();
	}

	void filterAndSort_data() {
		QTest::addColumn<QString>("filter");
		QTest::addColumn<QStringList>("shown");
		const QString egypt = QString::fromUtf8("\xc3\x89gypte");
		const QStringList all{"Bahamas", "Dot.land", "France", "Ghana", "Plus+Isle", "United States", "canada", egypt};
		QTest::newRow("empty") << "" << all;
		QTest::newRow("star") << "*" << all;
		QTest::newRow("digits anywhere in the code") << "33" << QStringList{"France", "Ghana"};
		QTest::newRow("letters in any case") << "gHA" << QStringList{"Ghana"};
		QTest::newRow("accented letters in any case") << QString::fromUtf8("\xc3\xa9GY") << QStringList{egypt};
		QTest::newRow("dot is literal") << "." << QStringList{"Dot.land"};
		QTest::newRow("plus is literal") << "+" << QStringList{"Plus+Isle"};
	}
	void filterAndSort() {
		QFETCH(QString, filter);
		QFETCH(QStringList, shown);
		PhoneNumberProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 8, waitLimit(5000));
		proxy.setFilterText(filter);
		QCOMPARE(countries(proxy), shown);
	}

	void rowOfACallingCode() {
		PhoneNumberProxy proxy;
		// Before the list arrived.
		{
			CoreBlocker blocker;
			PhoneNumberProxy early;
			QCOMPARE(early.findIndexByCountryCallingCode("33"), -1);
		}
		QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 8, waitLimit(5000));
		QCOMPARE(proxy.findIndexByCountryCallingCode(""), -1);
		QCOMPARE(proxy.findIndexByCountryCallingCode("555"), -1);
		QCOMPARE(proxy.findIndexByCountryCallingCode("33"), 2);
		QCOMPARE(proxy.findIndexByCountryCallingCode("1"), 5); // United States, first in the factory's order
		proxy.setFilterText("Bahamas");
		QCOMPARE(proxy.findIndexByCountryCallingCode("1"), -1); // its first country is hidden
		proxy.setFilterText("a");
		QCOMPARE(countries(proxy).at(proxy.findIndexByCountryCallingCode("1")), QString("United States"));
	}

	// Rows read from QML were left to the engine's collector, which deleted them under the list.
	void rowsStayTheListsInQml() {
		PhoneNumberProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 8, waitLimit(5000));
		for (int row = 0; row < proxy.getCount(); ++row)
			QCOMPARE(QQmlEngine::objectOwnership(proxy.getAt(row).value<QObject *>()), QQmlEngine::CppOwnership);
	}
};

ORVELLE_TEST(PhoneNumberProxyTest)
#include "PhoneNumberProxyTest.moc"
