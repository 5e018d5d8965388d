#include "TestRegistry.h"

#include "app/App.h"
#include "tool/EnumsToString.h"
#include "tool/KestrovaEnums.h"

#include <QMetaEnum>
#include <QtTest>

using namespace KestrovaEnums;

// Enums are compared as numbers: KestrovaEnums::toString, found by argument-dependent lookup,
// would replace QTest's own printing of them.

namespace {
// Every value of E keeps its number through the core's enum and back.
template <typename E> bool keepsNumbers(QString *failure) {
	const QMetaEnum meta = QMetaEnum::fromType<E>();
	for (int i = 0; i < meta.keyCount(); ++i) {
		const E value = E(meta.value(i));
		const auto theirs = toKestrova(value);
		if (int(theirs) != meta.value(i) || fromKestrova(theirs) != value) {
			*failure = QString("%1::%2").arg(meta.name(), meta.key(i));
			return false;
		}
	}
	return true;
}
} // namespace

class KestrovaEnumsTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		// English only, whatever the machine's language.
		App::getInstance()->initLocale(QLocale::c(), Constants::LanguagePath);
	}
	void cleanupTestCase() {
		App::getInstance()->initLocale();
	}

	void coreCounterpartsKeepTheirNumbers() {
		QString failure;
		QVERIFY2(keepsNumbers<MediaEncryption>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<FriendCapability>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<EventLogType>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<ChatMessageState>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<ChatRoomState>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<CallState>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<CallStatus>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<SecurityLevel>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<ConferenceSecurityLevel>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<CallDir>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<Reason>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<ConferenceInfoState>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<ConferenceSchedulerState>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<MagicSearchAggregation>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<MagicSearchSource>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<ParticipantDeviceState>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<ParticipantRole>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<TunnelMode>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<RecorderState>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<RegistrationState>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<TransportType>(&failure), qPrintable(failure));
		QVERIFY2(keepsNumbers<VideoSourceScreenSharingType>(&failure), qPrintable(failure));
		QCOMPARE(int(kestrova::MagicSearch::Source::All), int(toKestrova(MagicSearchSource::All)));
	}

	void audioOnlyLayoutBecomesGrid() {
		QCOMPARE(int(toKestrova(ConferenceLayout::AudioOnly)), int(kestrova::Conference::Layout::Grid));
		QCOMPARE(int(toKestrova(ConferenceLayout::Grid)), int(kestrova::Conference::Layout::Grid));
		QCOMPARE(int(toKestrova(ConferenceLayout::ActiveSpeaker)), int(kestrova::Conference::Layout::ActiveSpeaker));
		QCOMPARE(int(fromKestrova(kestrova::Conference::Layout::ActiveSpeaker)), int(ConferenceLayout::ActiveSpeaker));
	}

	void logLevels_data() {
		QTest::addColumn<int>("type");
		QTest::addColumn<int>("level");
		QTest::addColumn<int>("back");
		QTest::newRow("debug") << int(QtDebugMsg) << 1 << int(QtDebugMsg);
		QTest::newRow("info") << int(QtInfoMsg) << 4 << int(QtInfoMsg);
		QTest::newRow("warning") << int(QtWarningMsg) << 8 << int(QtWarningMsg);
		QTest::newRow("critical") << int(QtCriticalMsg) << 16 << int(QtCriticalMsg);
		QTest::newRow("fatal") << int(QtFatalMsg) << 32 << int(QtFatalMsg);
		QTest::newRow("unknown type") << 7 << 2 << int(QtInfoMsg);
	}
	void logLevels() {
		QFETCH(int, type);
		QFETCH(int, level);
		QFETCH(int, back);
		QCOMPARE(int(toKestrova(QtMsgType(type))), level);
		QCOMPARE(int(fromKestrova(kestrova::LogLevel(level))), back);
	}

	void transportFromText_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<TransportType>("expected");
		QTest::newRow("tls") << "tls" << TransportType::Tls;
		QTest::newRow("Tls") << "Tls" << TransportType::Tls;
		QTest::newRow("TLS") << "TLS" << TransportType::Tls;
		QTest::newRow("tcp") << "tcp" << TransportType::Tcp;
		QTest::newRow("dtls") << "dTlS" << TransportType::Dtls;
		QTest::newRow("udp") << "udp" << TransportType::Udp;
		QTest::newRow("unknown") << "SIP" << TransportType::Udp;
		QTest::newRow("blank not trimmed") << " tcp" << TransportType::Udp;
		QTest::newRow("empty") << "" << TransportType::Udp;
	}
	void transportFromText() {
		QFETCH(QString, text);
		QFETCH(TransportType, expected);
		TransportType transport = TransportType::Dtls;
		fromString(text, &transport);
		QCOMPARE(int(transport), int(expected));
	}

	void presenceText() {
		QCOMPARE(int(fromString(QStringLiteral("Away"))), int(Presence::Away));
		QCOMPARE(int(fromString(QStringLiteral("away"))), int(Presence::Undefined));
		QCOMPARE(int(fromString(QStringLiteral("DoNotDisturb"))), int(Presence::DoNotDisturb));
		QCOMPARE(int(fromString(QString())), int(Presence::Undefined));
		QCOMPARE(toString(Presence::Away), QStringLiteral("Away"));
		QCOMPARE(toString(Presence(42)), QString());
	}

	void displayTexts() {
		QCOMPARE(toString(MediaEncryption::Zrtp), QStringLiteral("Post quantum ZRTP"));
		QCOMPARE(toString(MediaEncryption(7)), QString());
		QCOMPARE(toString(ChatMessageState::StateFileTransferInProgress), QStringLiteral("file transfer in progress"));
		QCOMPARE(toString(ChatMessageState::StateDisplayed), QStringLiteral("read"));
		QCOMPARE(toString(ChatMessageState(11)), QString());
		QCOMPARE(toString(ConferenceLayout::ActiveSpeaker), QStringLiteral("Active speaker"));
		QCOMPARE(toString(ConferenceLayout(5)), QStringLiteral("Audio only"));
		QCOMPARE(toString(CallDir::Incoming), QStringLiteral("Incoming"));
		QCOMPARE(toString(CallStatus::AcceptedElsewhere), QStringLiteral("AcceptedElsewhere"));
		QCOMPARE(toString(CallStatus(9)), QString());
		QCOMPARE(toString(kestrova::Conference::SecurityLevel::PointToPoint), QStringLiteral("Point to point"));
		QCOMPARE(toString(TransportType::Dtls), QStringLiteral("DTLS"));
	}

	void statusTextIsNotTranslated() {
		App *app = App::getInstance();
		app->initLocale(QLocale("fr_FR"), Constants::LanguagePath);
		QCOMPARE(toString(CallStatus::Declined), QStringLiteral("Declined"));
		QCOMPARE(toString(CallDir::Outgoing), QStringLiteral("Sortant"));
		app->initLocale(QLocale::c(), Constants::LanguagePath);
		QCOMPARE(toString(CallDir::Outgoing), QStringLiteral("Outgoing"));
	}

	void choiceLists() {
		QCOMPARE(toVariant(MediaEncryption(7)), QVariantMap());
		const QVariantList encryptions = mediaEncryptionsToVariant({MediaEncryption::Zrtp, MediaEncryption::None});
		QCOMPARE(encryptions.size(), 2);
		const QVariantMap first = encryptions[0].toMap();
		QCOMPARE(first.value("id").metaType(), QMetaType::fromType<MediaEncryption>());
		QCOMPARE(int(first.value("id").value<MediaEncryption>()), int(MediaEncryption::Zrtp));
		QCOMPARE(first.value("id").toInt(), 2);
		QCOMPARE(first.value("display_name").toString(), QStringLiteral("Post quantum ZRTP"));
		QCOMPARE(encryptions[1].toMap().value("display_name").toString(), QStringLiteral("None"));

		const QVariantList layouts = conferenceLayoutsToVariant(
			{ConferenceLayout::Grid, ConferenceLayout::Grid, ConferenceLayout(9), ConferenceLayout::ActiveSpeaker});
		QCOMPARE(layouts.size(), 4); // duplicates kept, no value dropped
		QCOMPARE(layouts[2].toMap().value("display_name").toString(), QStringLiteral("Audio only"));
		QCOMPARE(layouts[2].toMap().value("id").toInt(), 9);
		QVERIFY(mediaEncryptionsToVariant({}).isEmpty());
	}

	void metaTypesAreRegisteredByName() {
		registerMetaTypes();
		QVERIFY(QMetaType::fromName("KestrovaEnums::CallState").isValid());
		QVERIFY(QMetaType::fromName("KestrovaEnums::Presence").isValid());
		QCOMPARE(QString(KestrovaEnums::staticMetaObject.className()), QStringLiteral("KestrovaEnums"));
		const int info = KestrovaEnums::staticMetaObject.indexOfClassInfo("RegisterEnumClassesUnscoped");
		QVERIFY(info >= 0);
		QCOMPARE(QString(KestrovaEnums::staticMetaObject.classInfo(info).value()), QStringLiteral("false"));
		QCOMPARE(KestrovaEnums::staticMetaObject.enumeratorCount(), 27);
	}

	void enumsToStringForQml() {
		EnumsToString texts;
		QCOMPARE(texts.dirToString(CallDir::Outgoing), QStringLiteral("Outgoing"));
		QCOMPARE(texts.statusToString(CallStatus::Missed), QStringLiteral("Missed"));
	}
};

ORVELLE_TEST(KestrovaEnumsTest)
#include "KestrovaEnumsTest.moc"
