/*
 * Switches the App singleton between locales and catalogue folders and checks which text Qt's
 * translation lookup then gives. The tests go through initLocale() or setLocale() and then ask by
 * context and identifier; one asks a DefaultTranslatorCore directly, without installing it.
 * Installed translators and the current locale belong to the whole process, so what one test sets
 * would reach the next if cleanup() did not install the defaults again.
 */
#include "TestRegistry.h"

#include "app/App.h"
#include "app/DefaultTranslatorCore.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// The leading colon makes this a Qt resource path, so the tests do not depend on the working
// folder.
const QString TestCatalogues = QStringLiteral(":/test/languages/");

// Asks the installed translators in turn. When none of them has the text, Qt returns id itself,
// which the "nowhere" checks rely on.
QString translate(const char *context, const char *id) {
	return QCoreApplication::translate(context, id);
}
} // namespace

class TranslatorTest : public QObject {
	Q_OBJECT
private slots:
	// QtTest runs this after each data row too, and also after a failed one.
	void cleanup() {
		App::getInstance()->initLocale(); // the real catalogues and the machine's language
	}

	void lookupOrder_data() {
		QTest::addColumn<QString>("system");
		QTest::addColumn<QString>("greeting");
		QTest::addColumn<QString>("appLocale");
		QTest::newRow("French with territory") << "fr_FR"
		                                       << "Bonjour"
		                                       << "fr_FR";
		// The French catalogue serves Canada too, while the application's locale keeps the
		// territory: fr_CA, not fr_FR.
		QTest::newRow("French in Canada") << "fr_CA"
		                                  << "Bonjour"
		                                  << "fr_CA";
		// With no catalogue for the language, the locale falls back along with the texts, to
		// en_US. The en_GB row shows that an English system keeps its own territory.
		QTest::newRow("no catalogue: Spanish") << "es_ES"
		                                       << "Hello"
		                                       << "en_US";
		QTest::newRow("English") << "en_GB"
		                         << "Hello"
		                         << "en_GB";
	}
	void lookupOrder() {
		QFETCH(QString, system);
		QFETCH(QString, greeting);
		QFETCH(QString, appLocale);
		App *app = App::getInstance();
		app->initLocale(QLocale(system), TestCatalogues);
		// System language, then English, then the identifier.
		QCOMPARE(translate("TranslatedView", "greeting"), greeting);
		QCOMPARE(translate("TranslatedView", "only_english"), QStringLiteral("Only in English"));
		QCOMPARE(translate("TranslatedView", "nowhere"), QStringLiteral("nowhere"));
		QCOMPARE(app->getLocaleAsString(), appLocale);
	}

	void reinstallingKeepsOneTranslatorOfEachKind() {
		App *app = App::getInstance();
		app->initLocale(QLocale("fr_FR"), TestCatalogues);
		// Spanish has no test catalogue, so nothing newly installed could hide a French translator
		// left from the call before.
		app->initLocale(QLocale("es_ES"), TestCatalogues);
		// A French translator left installed would still answer.
		QCOMPARE(translate("TranslatedView", "greeting"), QStringLiteral("Hello"));
	}

	void missesOfQmlContextsAreLogged() {
		App::getInstance()->initLocale(QLocale("fr_FR"), TestCatalogues);
		// Starts after initLocale(), so that only messages of the lookups are counted.
		orvelle::test::MessageCapture messages;
		QCOMPARE(translate("TranslatedView", "nowhere"), QStringLiteral("nowhere"));
		// Asked in turn, each translator reports the miss.
		QCOMPARE(
		    messages.count(QtDebugMsg,
		                   "Unable to find a translation. (context=TranslatedView, label=nowhere, disambiguation=)"),
		    2);
		// Found in English only: only the French translator misses it.
		messages.clear();
		translate("TranslatedView", "only_english");
		QCOMPARE(messages.count(QtDebugMsg, "Unable to find a translation."), 1);
		// A context that is no QML file is not reported.
		messages.clear();
		translate("SomeClass", "nowhere");
		QCOMPARE(messages.count(QtDebugMsg, "Unable to find a translation."), 0);
	}

	void knownContextsSkipSelectorFolders() {
		DefaultTranslatorCore translator;
		const QSet<QString> contexts = translator.knownContexts();
		QVERIFY(contexts.contains("TranslatedView"));
		QVERIFY(!contexts.contains("SelectedView")); // under "+custom"
		// A null context must give an empty string. The comparison does not tell a null QString
		// from an empty one.
		QCOMPARE(translator.translate(nullptr, "greeting"), QString());
	}

	void shippedCatalogues() {
		App *app = App::getInstance();
		// The C locale stands for a system without a language of its own: texts and getLocale()
		// both come out English.
		app->initLocale(QLocale::c(), Constants::LanguagePath);
		QCOMPARE(translate("App", "mark_all_read_action"), QStringLiteral("Mark all as read"));
		QCOMPARE(translate("QObject", "media_encryption_post_quantum"), QStringLiteral("Post quantum ZRTP"));
		QCOMPARE(app->getLocale().language(), QLocale::English);
		app->initLocale(QLocale("fr_BE"), Constants::LanguagePath);
		QCOMPARE(translate("App", "mark_all_read_action"), QStringLiteral("Marquer tout comme lu"));
		app->initLocale(QLocale("de_DE"), Constants::LanguagePath);
		QCOMPARE(translate("App", "quit_action"), QStringLiteral("Beenden"));
		// The shipped German is complete (English filling the gaps is checked with the test catalogues).
		QCOMPARE(translate("App", "info_popup_version_up_to_date_title"), QStringLiteral("Auf dem neuesten Stand"));
	}

	void setLocale() {
		App *app = App::getInstance();
		QSignalSpy changed(app, &App::localeChanged);
		app->setLocale("de_AT");
		QCOMPARE(app->getLocaleAsString(), QStringLiteral("de_AT"));
		app->setLocale("de_AT");
		QCOMPARE(changed.size(), 2); // every call, also without a change
		// An empty name goes back to the system's locale, compared here as a locale built from the
		// system's name.
		app->setLocale(QString());
		QCOMPARE(app->getLocale(), QLocale(QLocale::system().name()));
		// The catalogues stay as they were.
		QCOMPARE(translate("App", "quit_action"), QStringLiteral("Quit"));
	}
};

ORVELLE_TEST(TranslatorTest)
#include "TranslatorTest.moc"
