/*
 * Checks the look-ups that turn a style name, a presence or a registration state into a colour, an
 * icon URL or a text, and the drawing of internal SVG icons into PNG files. initTestCase() runs
 * first: it checks the answers without an engine, then installs the engine the later look-ups read
 * from. Each _data slot fills a table, and the slot of the same name runs once per row. The PNG
 * tests work on real files below the user's cache folder, so what one run leaves there is still
 * present in the next.
 */
#include "FullDisk.h"
#include "TestRegistry.h"

#include "app/App.h"
#include "app/utils/Utils.h"

#include <QFileInfo>
#include <QImage>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

// With a statically linked QML module nothing else refers to the plugin class; this macro does, so
// the linker keeps it and the module can be imported.
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using Presence = KestrovaEnums::Presence;
using RegistrationState = KestrovaEnums::RegistrationState;

class UtilsStyleTest : public QObject {
	Q_OBJECT
private slots:
	// An engine that is already set, for example by another test class in the same process, is
	// kept. The checks of the answers without an engine are skipped then, as that state can no
	// longer be had.
	void initTestCase() {
		// Before any engine exists a look-up answers "nothing" and the next one tries again.
		if (!App::getInstance()->getEngine()) {
			// Both look-ups must come before setEngine(). If their empty answers were remembered,
			// the colours and icons expected further down would never be found.
			QVERIFY(!Utils::getDefaultStyleColor("account_status_green").isValid());
			QVERIFY(Utils::getAppIcon("presenceOnline").isEmpty());
			// Owned by the application object, set up as the program sets up its engine.
			auto engine = new QQmlEngine(App::getInstance());
			// QML modules built into the program lie below this resource path, so it is added
			// before the engine is handed over and used.
			engine->addImportPath("qrc:/qt/qml");
			App::getInstance()->setEngine(engine);
		}
	}

	void presence_data() {
		QTest::addColumn<Presence>("presence");
		QTest::addColumn<QColor>("color");
		QTest::addColumn<QColor>("background");
		QTest::addColumn<QUrl>("icon");
		QTest::addColumn<QString>("status");
		// Fully transparent, yet a valid QColor, unlike a default-constructed one. presence()
		// tests isValid() as well, so an invalid colour cannot pass for "no colour to show".
		const QColor transparent(0, 0, 0, 0);
		QTest::newRow("Undefined") << Presence::Undefined << transparent << transparent << QUrl() << QString();
		QTest::newRow("Online") << Presence::Online << QColor("#2A7050") << QColor("#E4F4EC")
		                        << QUrl("image://internal/presence_online.svg") << "Available";
		QTest::newRow("Busy") << Presence::Busy << QColor("#B03A3A") << QColor("#FBE9E9")
		                      << QUrl("image://internal/presence_busy.svg") << "Busy";
		QTest::newRow("DoNotDisturb") << Presence::DoNotDisturb << QColor("#B03A3A") << QColor("#FBE9E9")
		                              << QUrl("image://internal/presence_do_not_disturb.svg") << "Do not disturb";
		QTest::newRow("Offline") << Presence::Offline << QColor("#37475A") << QColor("#E9EDF1")
		                         << QUrl("image://internal/presence_offline.svg") << "Offline";
		QTest::newRow("Away") << Presence::Away << QColor("#776208") << QColor("#F8F1D4")
		                      << QUrl("image://internal/presence_away.svg") << "Idle/Away";
		// A number outside the enumeration has to get the same answers as Undefined: a transparent
		// colour, an empty URL and an empty text.
		QTest::newRow("out of range") << Presence(42) << transparent << transparent << QUrl() << QString();
	}
	void presence() {
		QFETCH(Presence, presence);
		QFETCH(QColor, color);
		QFETCH(QColor, background);
		QFETCH(QUrl, icon);
		QFETCH(QString, status);
		const QColor actualColor = Utils::getPresenceColor(presence);
		QVERIFY(actualColor.isValid());
		// rgba() compares the packed 8-bit channels with alpha, so Online must give 0xFF2A7050.
		// QColor's own comparison also looks at the colour model and at 16-bit channels, and could
		// tell apart two colours that look the same.
		QCOMPARE(actualColor.rgba(), color.rgba());
		QCOMPARE(Utils::getPresenceBackgroundColor(presence).rgba(), background.rgba());
		QCOMPARE(Utils::getPresenceIcon(presence), icon);
		QCOMPARE(Utils::getPresenceStatus(presence), status);
	}

	// None and Cleared share one picture, as do Progress and Refreshing. Ok and the unknown value
	// 9 both give an empty URL, so the icon alone does not tell a caller which of the two it was.
	void registrationIcon_data() {
		QTest::addColumn<RegistrationState>("state");
		QTest::addColumn<QUrl>("icon");
		const QUrl deactivated("image://internal/registration_deactivated.svg");
		const QUrl progress("image://internal/registration_progress.svg");
		QTest::newRow("None") << RegistrationState::None << deactivated;
		QTest::newRow("Progress") << RegistrationState::Progress << progress;
		QTest::newRow("Ok: no icon") << RegistrationState::Ok << QUrl();
		QTest::newRow("Cleared") << RegistrationState::Cleared << deactivated;
		QTest::newRow("Failed") << RegistrationState::Failed << QUrl("image://internal/registration_error.svg");
		QTest::newRow("Refreshing") << RegistrationState::Refreshing << progress;
		QTest::newRow("out of range") << RegistrationState(9) << QUrl();
	}
	void registrationIcon() {
		QFETCH(RegistrationState, state);
		QFETCH(QUrl, icon);
		QCOMPARE(Utils::getRegistrationStateIcon(state), icon);
	}

	// Names are passed as strings, so the compiler catches no typing error. A wrong name shows
	// only as an invalid colour or an empty URL, which the caller has to test for.
	void membersByName() {
		QCOMPARE(Utils::getDefaultStyleColor("danger_500_main"), QColor("#DD5F5F"));
		QCOMPARE(Utils::getDefaultStyleColor("warning_600"), QColor("#DBB820"));
		QVERIFY(!Utils::getDefaultStyleColor("no_such_member").isValid());
		// A member that is not a colour is no colour either.
		QVERIFY(!Utils::getDefaultStyleColor("objectName").isValid());
		QCOMPARE(Utils::getAppIcon("no_such_member"), QUrl());
	}

	// Regression: the PNG went to a fixed name in the shared temporary folder, where another user
	// could plant it, and a second size answered the first size's picture.
	void iconAsPngPerUserAndSize() {
		const QString path32 = Utils::getIconAsPng("image://internal/presence_away.svg", QSize(32, 32));
		const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/icons";
		// The file name is the SVG's base name plus width and height: presence_away.svg at 32x32
		// becomes presence_away_32x32.png. The size in the name is what keeps two sizes apart.
		QCOMPARE(path32, folder + "/presence_away_32x32.png");
		QVERIFY(!path32.startsWith(QDir::tempPath() + "/kestrova_"));
		// The mask keeps three permission bits, and the comparison with an empty set holds only
		// when all three are off. The owner's bits play no part.
		QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
		         QFile::Permissions());
		QImage image(path32);
		QCOMPARE(image.size(), QSize(32, 32));
		// An opaque centre and a transparent corner show that the icon was drawn, and on a
		// transparent ground rather than a filled one.
		QCOMPARE(image.pixelColor(16, 16).alpha(), 255);
		QCOMPARE(image.pixelColor(0, 0).alpha(), 0);

		// An unchanged modification time shows that the second request was answered from the
		// existing file.
		const QDateTime written = QFileInfo(path32).lastModified();
		QCOMPARE(Utils::getIconAsPng("image://internal/presence_away.svg", QSize(32, 32)), path32);
		QCOMPARE(QFileInfo(path32).lastModified(), written);

		const QString path64 = Utils::getIconAsPng("image://internal/presence_away.svg", QSize(64, 64));
		QCOMPARE(path64, folder + "/presence_away_64x64.png");
		QCOMPARE(QImage(path64).size(), QSize(64, 64));
		// The small file is read again after the large one was written, to show that it was not
		// replaced.
		QCOMPARE(QImage(path32).size(), QSize(32, 32));
	}

	// Regression: under a file-size limit the picture was cut at the bytes it took, the cut PNG put
	// in place and kept as the icon from then on.
	void iconCutShortIsNoIcon() {
		const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/icons";
		const QString target = folder + "/gear_48x48.png";
		// A picture left by an earlier run would be answered straight away, and nothing would be
		// written under the limit.
		QFile::remove(target);
		{
			// The limit lasts as long as this object, hence the block: the second request further
			// down must run without it.
			const orvelle::test::FullDisk full(64);
			QCOMPARE(Utils::getIconAsPng("image://internal/gear.svg", QSize(48, 48)), QString());
		}
		// After a failure nothing may remain under the final name, since a file found there is
		// taken as the finished icon. The next request then draws it anew.
		QVERIFY(!QFileInfo::exists(target));
		QCOMPARE(Utils::getIconAsPng("image://internal/gear.svg", QSize(48, 48)), target);
		QCOMPARE(QImage(target).size(), QSize(48, 48));
	}

	// An unknown source and a size with a zero side both give an empty string, never a path
	// without a picture behind it.
	void iconAsPngOfNoSvg() {
		QCOMPARE(Utils::getIconAsPng("image://internal/no_such_icon.svg", QSize(16, 16)), QString());
		QCOMPARE(Utils::getIconAsPng("image://internal/gear.svg", QSize(0, 16)), QString());
	}
};

ORVELLE_TEST(UtilsStyleTest)
#include "UtilsStyleTest.moc"
