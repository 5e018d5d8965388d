/*
 * Checks how a country code becomes a display name: the text of a translation catalogue where it
 * has one of its own, and Qt's territory name otherwise. The locale and its catalogues belong to
 * the one App object of the run, so init() sets the C locale and the small fixture catalogues
 * again before each test and each table row. A test that wants French or the shipped catalogue can
 * therefore switch by itself and leave the switch in place. cleanupTestCase() calls initLocale()
 * without arguments, so the fixtures do not stay loaded for later test classes.
 */
#include "TestRegistry.h"

#include "app/App.h"
#include "app/utils/Utils.h"

#include <QtTest>

namespace {
// Small catalogues of the context "country" (tests/tool/languages).
const QString FixtureCatalogues = QStringLiteral(":/test/tool-languages/");
// Codes left out of the sweep in everyOtherCountryFallsBackToQt(). A country that gets its own
// text in the fixture catalogues has to be added here, or the sweep compares that text with Qt's
// name and fails.
const QSet<int> FixtureCountries{5, 10, 76, 91};
} // namespace

class UtilsCountriesTest : public QObject {
	Q_OBJECT
private slots:
	void init() {
		App::getInstance()->initLocale(QLocale::c(), FixtureCatalogues);
	}
	void cleanupTestCase() {
		App::getInstance()->initLocale();
	}

	void countryName_data() {
		QTest::addColumn<int>("country");
		QTest::addColumn<QString>("expected");
		QTest::newRow("catalogue entry") << 5 << "American Samoa";
		QTest::newRow("hyphenated entry") << 10 << "Antigua-et-Barbuda";
		// Qt calls territory 91 "Germany", so this text can come from the catalogue alone.
		QTest::newRow("catalogue text differs from Qt's") << 91 << "Germany (fixture)";
		QTest::newRow("text equal to its id gives Qt's name") << 76 << "Eswatini";
		QTest::newRow("row without an entry gives Qt's name") << 193 << "Russia";
		QTest::newRow("another row without an entry") << 64 << "Czechia";
		QTest::newRow("no row: any territory") << 0 << QLocale::territoryToString(QLocale::AnyTerritory);
		QTest::newRow("no row: Antarctica") << 9 << "Antarctica";
	}
	void countryName() {
		QFETCH(int, country);
		QFETCH(QString, expected);
		QCOMPARE(Utils::getCountryName(QLocale::Country(country)), expected);
	}

	void everyOtherCountryFallsBackToQt() {
		// Starts at 0, QLocale::AnyTerritory, and includes the last value.
		for (int country = 0; country <= QLocale::LastTerritory; ++country) {
			if (FixtureCountries.contains(country)) continue;
			const auto territory = QLocale::Country(country);
			QCOMPARE(Utils::getCountryName(territory), QLocale::territoryToString(territory));
		}
	}

	void catalogueOfTheLanguageFirst() {
		App::getInstance()->initLocale(QLocale("fr_FR"), FixtureCatalogues);
		QCOMPARE(Utils::getCountryName(QLocale::Germany), QString("Allemagne"));
		QCOMPARE(Utils::getCountryName(QLocale::AmericanSamoa), QString("American Samoa")); // English behind it
	}

	void shippedEnglishCatalogue() {
		App::getInstance()->initLocale(QLocale::c(), Constants::LanguagePath);
		QCOMPARE(Utils::getCountryName(QLocale::AmericanSamoa), QString("American Samoa"));
		QCOMPARE(Utils::getCountryName(QLocale::RussianFederation), QString("Russian Federation"));
		QCOMPARE(Utils::getCountryName(QLocale::UnitedKingdom), QString("United-Kingdom"));
		// "Macau" is its own text: Qt's name shows.
		QCOMPARE(Utils::getCountryName(QLocale::Macau), QString("Macao"));
	}

	void dialPlanVariant() {
		QCOMPARE(
		    Utils::createDialPlanVariant(QString::fromUtf8("\xf0\x9f\x87\xab\xf0\x9f\x87\xb7"), "France (+33)"),
		    (QVariantMap{{"flag", QString::fromUtf8("\xf0\x9f\x87\xab\xf0\x9f\x87\xb7")}, {"text", "France (+33)"}}));
		const QVariantMap empty = Utils::createDialPlanVariant(QString(), QString());
		// A QVariantMap is ordered by key, so the keys come in alphabetical order; both are there
		// even when the texts are null.
		QCOMPARE(empty.keys(), (QStringList{"flag", "text"}));
		QCOMPARE(empty.value("flag").toString(), QString());
		QCOMPARE(empty.value("text").toString(), QString());
	}
};

ORVELLE_TEST(UtilsCountriesTest)
#include "UtilsCountriesTest.moc"
