/*
 * Checks that the program's QML types and singletons can be reached from QML by the import that
 * should provide them. A test makes a new engine, compiles a short document with create and reads
 * the outcome back through properties of the document's root object. Both that object and the
 * singletons have the engine as parent, so resetting the engine ends them, which the lifetime
 * checks rely on. initTestCase runs once before the other tests, so what it sets up is shared by
 * all the engines.
 */
#include "NotifierTestSupport.h"
#include "TestRegistry.h"

#include "app/App.h"
#include "tool/desktop/DesktopTools.h"
#include "tool/thread/VariantObject.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>
#include <memory>

// A static QML plugin is linked in only if something refers to it, and this macro makes that
// reference.
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

namespace {
// Creates the QML object of source; null with the component's errors in *errors.
QObject *create(QQmlEngine &engine, const QByteArray &source, QString *errors = nullptr) {
	QQmlComponent component(&engine);
	// Nothing is read from this URL: it is the base for relative imports and the file name shown
	// in errors.
	component.setData(source, QUrl("qrc:/test/Registration.qml"));
	QObject *object = component.create();
	// Written on success too, so a string reused for a second call loses the errors of the first.
	if (errors) *errors = component.errorString();
	// The caller owns what create() returns. With the engine as parent, no test has to delete it.
	if (object) object->setParent(&engine);
	return object;
}

// Reads a singleton through a document that stores it in a property: for UtilsCpp the text has
// "import UtilsCpp" and "value: UtilsCpp". Null means that the document failed to load or that the
// value is no QObject.
QObject *singletonIn(QQmlEngine &engine, const QString &module, const QString &name) {
	QObject *holder = create(
	    engine, QString("import QtQml\nimport %1\nQtObject { property var value: %2 }").arg(module, name).toUtf8());
	return holder ? holder->property("value").value<QObject *>() : nullptr;
}
} // namespace

class QmlRegistrationTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		App::getInstance()->initCppInterfaces();
	}

	void singletonIsFoundInItsOwnModuleOncePerEngine_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QByteArray>("className");
		QTest::newRow("utils") << "UtilsCpp" << QByteArray("Utils");
		QTest::newRow("desktop tools") << "DesktopToolsCpp" << QByteArray("DesktopTools");
		QTest::newRow("accessibility") << "AccessibilityHelperCpp" << QByteArray("AccessibilityHelper");
	}
	void singletonIsFoundInItsOwnModuleOncePerEngine() {
		QFETCH(QString, name);
		QFETCH(QByteArray, className);
		auto engine = orvelle::test::makeModuleEngine();
		// A QPointer turns null when its object is destroyed, so it can be tested after the engine
		// has gone.
		QPointer<QObject> first = singletonIn(*engine, name, name);
		QVERIFY(first);
		QCOMPARE(first->metaObject()->className(), className.constData());
		QCOMPARE(singletonIn(*engine, name, name), first.get());
		QCOMPARE(first->parent(), engine.get());

		auto other = orvelle::test::makeModuleEngine();
		QObject *second = singletonIn(*other, name, name);
		QVERIFY(second);
		// The first engine is still alive here, so the second object cannot merely have been given
		// a freed address.
		QVERIFY(second != first);

		engine.reset();
		QVERIFY2(!first, "an engine's singleton dies with the engine");
	}

	void serviceSingletonBelongsToItsEngine() {
		auto engine = orvelle::test::makeModuleEngine();
		QObject *holder =
		    create(*engine, "import QtQml\nimport Kestrova\nQtObject { property var value: Tovik7; property string "
		                    "status: Tovik7.callStatus; property bool parts: Tovik7.social !== null && "
		                    "Tovik7.liveChat !== null && Tovik7.supervisor !== null && Tovik7.assistant !== null && "
		                    "Tovik7.conversationBatch !== null }");
		QVERIFY(holder);
		QPointer<QObject> service = holder->property("value").value<QObject *>();
		QVERIFY(service);
		QCOMPARE(service->metaObject()->className(), "Tovik7Service");
		QCOMPARE(service->parent(), engine.get());
		QCOMPARE(holder->property("status").toString(), "Offline");
		QVERIFY(holder->property("parts").toBool());
		engine.reset();
		QVERIFY(!service);
	}

	void singletonIsNotInTheMainModule() {
		auto engine = orvelle::test::makeModuleEngine();
		// typeof on an unknown name gives 'undefined' instead of throwing, so the document loads
		// either way and the property tells the two cases apart.
		QObject *holder = create(*engine, "import QtQml\nimport Kestrova\nQtObject { property var value: "
		                                  "typeof UtilsCpp === 'undefined' ? null : UtilsCpp }");
		QVERIFY(holder);
		QVERIFY(!holder->property("value").value<QObject *>());
	}

	void desktopToolsSingletonIsUsable() {
		auto engine = orvelle::test::makeModuleEngine();
		QObject *holder = create(*engine, "import QtQml\nimport DesktopToolsCpp\nQtObject { property bool value: "
		                                  "DesktopToolsCpp.screenSaverStatus }");
		QVERIFY(holder);
		// A binding that yields undefined leaves a bool property at false, so true shows that the
		// value was really read.
		QCOMPARE(holder->property("value").toBool(), true);
	}

	void uncreatableTypeFailsWithItsReason() {
		auto engine = orvelle::test::makeModuleEngine();
		QString errors;
		QVERIFY(!create(*engine, "import Kestrova\nRequestDialog {}", &errors));
		QVERIFY2(errors.contains("Uncreatable"), qPrintable(errors));
	}

	void namedTypeIsNotCreatableButServesAsPropertyType() {
		auto engine = orvelle::test::makeModuleEngine();
		QString errors;
		QVERIFY(!create(*engine, "import Kestrova\nVariantObject {}", &errors));
		QVERIFY(!errors.isEmpty());

		// source starts as null, and the conditional keeps the binding from reading a member of
		// null. Setting source evaluates it again, and seen goes from undefined to 42.
		QObject *holder = create(*engine,
		                         "import QtQml\nimport Kestrova\nQtObject {\n"
		                         "  property VariantObject source\n"
		                         "  property var seen: source ? source.value : undefined\n}",
		                         &errors);
		QVERIFY2(holder, qPrintable(errors));
		VariantObject value("test", QVariant(42));
		// setProperty returns false when the value does not fit the declared type, so this also
		// checks that VariantObject works as a property type.
		QVERIFY(holder->setProperty("source", QVariant::fromValue(&value)));
		QCOMPARE(holder->property("seen").toInt(), 42);
	}

	// Regression: each style singleton that imported its own module waited for the module's other
	// singletons while they waited for it, and the first import of the module warned "Cyclic
	// dependency detected" between DefaultStyle, FileViewStyle and Typography.
	void styleSingletonsLoadWithoutACycle() {
		// Made before the engine, so that warnings from the first import are counted.
		orvelle::test::MessageCapture capture;
		auto engine = orvelle::test::makeModuleEngine();
		QString errors;
		QObject *holder = create(*engine, R"(import QtQml
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
QtObject {
	property string family: Typography.p1.family
	property bool radius: FileViewStyle.extension.radius === Utils.getSizeWithScreenRatio(5)
	property var white: FileViewStyle.extension.background.color
	property bool icon: FileViewStyle.download.icon === AppIcons.download && AppIcons.download !== ""
	property var accent: DefaultStyle.main1_500_main
})",
		                         &errors);
		QVERIFY2(holder, qPrintable(errors));
		QCOMPARE(capture.count(QtWarningMsg, "Cyclic dependency"), 0);
		// What the singletons read of each other still arrives.
		QCOMPARE(holder->property("family").toString(), "Noto Sans");
		// Compared inside the document, because the expected size is itself computed by the script
		// helper.
		QVERIFY(holder->property("radius").toBool());
		// Upper case shows that the colour is held as text: a QColor turned into a string would
		// give "#ffffff".
		QCOMPARE(holder->property("white").toString(), "#FFFFFF");
		QVERIFY(holder->property("icon").toBool());
		QCOMPARE(holder->property("accent").toString(), "#4053C8");
	}

	void creatableTypesAreCreated_data() {
		QTest::addColumn<QByteArray>("source");
		// Setting radius matters: a document that assigns an unknown property does not load.
		QTest::newRow("dash rectangle") << QByteArray("import Kestrova\nDashRectangle { radius: 3 }");
		QTest::newRow("focus helper") << QByteArray("import CustomControls 1.0\nFocusHelper {}");
	}
	void creatableTypesAreCreated() {
		QFETCH(QByteArray, source);
		auto engine = orvelle::test::makeModuleEngine();
		QString errors;
		QVERIFY2(create(*engine, source, &errors), qPrintable(errors));
	}
};

ORVELLE_TEST(QmlRegistrationTest)
#include "QmlRegistrationTest.moc"
