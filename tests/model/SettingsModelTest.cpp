/*
 * Pins down how the settings model lives, stores, announces and follows the core. Setters are run
 * through inSettings and judged by three things: the configuration's write count, the signals sent
 * and the value read back. Work on the core itself goes through runInCoreThread, and pump is
 * called where a result arrives later. When a restart brings a new core, the model has to move to
 * that core's configuration and announce its interface values again, in the fixed order listed
 * below.
 */
#include "DriverFixture.h"

#include "model/setting/SettingsModel.h"
#include "tool/Constants.h"

#include <QPointer>

using namespace orvelle::test;

namespace {
using Setter = std::function<void(SettingsModel &)>;
using Reader = std::function<QVariant(SettingsModel &)>;

// The 27 values re-announced after the configuration changed, in their order.
const QStringList ReannouncedSignals = {
    "disableChatFeatureChanged",
    "disableMeetingsFeatureChanged",
    "hideSettingsChanged",
    "hideAccountSettingsChanged",
    "hideFpsChanged",
    "disableCallRecordingsChanged",
    "assistantHideCreateAccountChanged",
    "assistantDisableQrCodeChanged",
    "assistantHideThirdPartyAccountChanged",
    "hideSipAddressesChanged",
    "darkModeAllowedChanged",
    "assistantGoDirectlyToThirdPartySipAccountLoginChanged",
    "assistantThirdPartySipAccountDomainChanged",
    "assistantThirdPartySipAccountTransportChanged",
    "autoStartChanged",
    "exitOnCloseChanged",
    "syncLdapContactsChanged",
    "configLocaleChanged",
    "downloadFolderChanged",
    "shortcutCountChanged",
    "shortcutsChanged",
    "usernameOnlyForLdapLookupsInCallsChanged",
    "usernameOnlyForCardDAVLookupsInCallsChanged",
    "commandLineChanged",
    "disableCommandLineChanged",
    "themeMainColorChanged",
    "themeAboutPictureUrlChanged",
};
} // namespace

// Test columns carry their values through Qt's meta-type system, which has to know these function
// types. The macro specialises a Qt template, so it stands at global scope, after the aliases and
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Reader)

class SettingsModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	DriverFixture &fixture() {
		return *mFixture;
	}
	// The shared pointer returned here is a temporary at the call sites, and spies keep just the
	// raw pointer. That works because the model is held elsewhere until the core thread ends, as
	// the first test shows.
	static std::shared_ptr<SettingsModel> model() {
		return SettingsModel::getInstance();
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
	}
	void cleanup() {
		mFixture.reset();
	}

	void oneModelUntilTheCoreThreadEnds() {
		// Passing false starts the driver without a settings model, which leaves its creation to
		// the test.
		fixture().start(false);
		QVERIFY(!SettingsModel::getInstance());
		// Raw pointers on purpose: a shared pointer kept here would hold the model alive past the
		// release and defeat the last check.
		SettingsModel *first = nullptr, *second = nullptr;
		// runInCoreThread returns after the lambda has run, so capturing locals by reference works
		// and the results can be read right below.
		runInCoreThread([&] {
			first = SettingsModel::create().get();
			second = SettingsModel::create().get();
		});
		QVERIFY(first);
		QCOMPARE(second, first);
		QCOMPARE(SettingsModel::getInstance().get(), first);
		// A QPointer becomes null when its object is destroyed. It proves that the model was
		// deleted, not merely that getInstance no longer returns it.
		QPointer<QObject> alive(first);
		fixture().release();
		QVERIFY(!SettingsModel::getInstance());
		QVERIFY(alive.isNull());
	}

	// Each row calls one setter twice with the same value. A setter that compares first writes and
	// announces once; an unconditional one does both twice. Turning a setter from one kind into
	// the other changes these counts.
	void setterKinds_data() {
		QTest::addColumn<Setter>("set");
		QTest::addColumn<Reader>("get");
		QTest::addColumn<QVariant>("value");
		QTest::addColumn<QByteArray>("signal");
		QTest::addColumn<int>("writes"); // over two calls with the same value
		QTest::addColumn<int>("emits");

		// Taking the functions as Setter and Reader converts the lambdas to the column types.
		// Streamed directly, a lambda would have a type of its own that matches no column.
		auto row = [](const char *name, Setter set, Reader get, QVariant value, const char *signal, int writes,
		              int emits) {
			QTest::newRow(name) << set << get << value << QByteArray(signal) << writes << emits;
		};
		// A compared row needs a value different from the one in force after the start; otherwise
		// the first call would already write nothing and both counts would be 0.
		row(
		    "compared flag", [](SettingsModel &m) { m.setAutoAnswerEnabled(true); },
		    [](SettingsModel &m) { return QVariant(m.getAutoAnswerEnabled()); }, true,
		    SIGNAL(autoAnswerEnabledChanged(bool)), 1, 1);
		row(
		    "unconditional flag", [](SettingsModel &m) { m.setDisplayNotificationContent(true); },
		    [](SettingsModel &m) { return QVariant(m.getDisplayNotificationContent()); }, true,
		    SIGNAL(displayNotificationContentChanged(bool)), 2, 2);
		row(
		    "interface switch", [](SettingsModel &m) { m.setHideFps(false); },
		    [](SettingsModel &m) { return QVariant(m.getHideFps()); }, false, SIGNAL(hideFpsChanged(bool)), 1, 1);
		row(
		    "compared number", [](SettingsModel &m) { m.setMaxAccount(3); },
		    [](SettingsModel &m) { return QVariant(m.getMaxAccount()); }, 3, SIGNAL(maxAccountChanged(int)), 1, 1);
		row(
		    "unconditional number", [](SettingsModel &m) { m.setCardDAVMinCharResearch(2); },
		    [](SettingsModel &m) { return QVariant(m.getCardDAVMinCharResearch()); }, 2,
		    SIGNAL(cardDAVMinCharResearchChanged(int)), 2, 2);
		row(
		    "compared text", [](SettingsModel &m) { m.setCommandLine("notify $1"); },
		    [](SettingsModel &m) { return QVariant(m.getCommandLine()); }, "notify $1",
		    SIGNAL(commandLineChanged(QString)), 1, 1);
		row(
		    "unconditional text", [](SettingsModel &m) { m.setCallForwardToAddress("sip:desk@example.org"); },
		    [](SettingsModel &m) { return QVariant(m.getCallForwardToAddress()); }, "sip:desk@example.org",
		    SIGNAL(callForwardToAddressChanged(QString)), 2, 2);
		// This signal has no argument, so the row checks the counts and the value read back but no
		// announced value.
		row(
		    "signal without value", [](SettingsModel &m) { m.setDisableMeetingsFeature(true); },
		    [](SettingsModel &m) { return QVariant(m.getDisableMeetingsFeature()); }, true,
		    SIGNAL(disableMeetingsFeatureChanged()), 2, 2);
		// Writes are counted in the configuration, so the core rows also show that a value held by
		// the core is stored there.
		row(
		    "core, compared", [](SettingsModel &m) { m.setCallToneIndicationsEnabled(false); },
		    [](SettingsModel &m) { return QVariant(m.getCallToneIndicationsEnabled()); }, false,
		    SIGNAL(callToneIndicationsEnabledChanged(bool)), 1, 1);
		row(
		    "core, unconditional", [](SettingsModel &m) { m.setEchoCancellationEnabled(false); },
		    [](SettingsModel &m) { return QVariant(m.getEchoCancellationEnabled()); }, false,
		    SIGNAL(echoCancellationEnabledChanged(bool)), 2, 2);
		row(
		    "ipv6", [](SettingsModel &m) { m.setIpv6Enabled(true); },
		    [](SettingsModel &m) { return QVariant(m.getIpv6Enabled()); }, true, SIGNAL(ipv6EnabledChanged(bool)), 1,
		    1);
		// Each call stores capture and display separately, so two calls make four writes but two
		// signals.
		row(
		    "video: capture and display", [](SettingsModel &m) { m.setVideoEnabled(false); },
		    [](SettingsModel &m) { return QVariant(m.getVideoEnabled()); }, false, SIGNAL(videoEnabledChanged(bool)), 4,
		    2);
		row(
		    "crash reporter", [](SettingsModel &m) { m.setCrashReporterEnabled(false); },
		    [](SettingsModel &m) { return QVariant(m.getCrashReporterEnabled()); }, false,
		    SIGNAL(crashReporterEnabledChanged(bool)), 2, 2);
		row(
		    "locale", [](SettingsModel &m) { m.setConfigLocale("fr"); },
		    [](SettingsModel &m) { return QVariant(m.getConfigLocale()); }, "fr", SIGNAL(configLocaleChanged(QString)),
		    1, 1);
		// Compared against the untrimmed text, so blanks make every call write.
		row(
		    "version check address", [](SettingsModel &m) { m.setVersionCheckUrl(" https://v.test "); },
		    [](SettingsModel &m) { return QVariant(m.getVersionCheckUrl()); }, "https://v.test",
		    SIGNAL(versionCheckUrlChanged()), 2, 2);
		// Stored with a trailing "/", so the same text without it differs again.
		row(
		    "download folder", [](SettingsModel &m) { m.setDownloadFolder("/data/in"); },
		    [](SettingsModel &m) { return QVariant(m.getDownloadFolder()); }, "/data/in/",
		    SIGNAL(downloadFolderChanged(QString)), 2, 2);
	}
	void setterKinds() {
		QFETCH(Setter, set);
		QFETCH(Reader, get);
		QFETCH(QVariant, value);
		QFETCH(QByteArray, signal);
		QFETCH(int, writes);
		QFETCH(int, emits);
		fixture().start();
		const auto config = fixture().config();
		// The row holds the text made by the SIGNAL macro, which this form of QSignalSpy expects.
		// A signature that does not exist gives a spy that records nothing, so the row fails on
		// its count.
		QSignalSpy spy(model().get(), signal.constData());
		// Taken after the start, so writes made while starting are left out.
		const size_t before = config->getWriteCount();
		inSettings(set);
		inSettings(set);
		QCOMPARE(int(config->getWriteCount() - before), writes);
		QCOMPARE(spy.size(), emits);
		// Calling first on an empty list is not allowed, hence the two guards: one for a spy
		// without emissions, one for a signal without arguments.
		if (!spy.isEmpty() && !spy.first().isEmpty()) QCOMPARE(spy.first().first(), value);
		// The expected value is the stored form, which may differ from the text passed in:
		// /data/in is read back as /data/in/.
		QCOMPARE(readSettings(get), value);
	}

	// An entry whose name ends in /readonly overrides the plain one. Here the plain key says 1 and
	// the read-only one 0, so the reader returns false.
	void readOnlyEntriesWin() {
		fixture().writeConfig("[ui]\nrc_version=7\nstandard_chat_enabled=1\nstandard_chat_enabled/readonly=0\n"
		                      "secure_chat_enabled=0\n");
		fixture().start();
		QVERIFY(!readSettings<bool>([](SettingsModel &m) { return m.getStandardChatEnabled(); }));
		QVERIFY(readSettings<bool>([](SettingsModel &m) { return m.isReadOnly("ui", "standard_chat_enabled"); }));
		QVERIFY(!readSettings<bool>([](SettingsModel &m) { return m.isReadOnly("ui", "secure_chat_enabled"); }));
		QCOMPARE(readSettings<std::string>(
		             [](SettingsModel &m) { return m.getEntryFullName("ui", "standard_chat_enabled"); }),
		         std::string("standard_chat_enabled/readonly"));
		// Without a read-only twin the name comes back unchanged.
		QCOMPARE(
		    readSettings<std::string>([](SettingsModel &m) { return m.getEntryFullName("ui", "secure_chat_enabled"); }),
		    std::string("secure_chat_enabled"));

		// Once the overriding entry is gone, the plain 1 counts again at the next read, without a
		// restart.
		fixture().config()->cleanEntry("ui", "standard_chat_enabled/readonly");
		QVERIFY(readSettings<bool>([](SettingsModel &m) { return m.getStandardChatEnabled(); }));
		// The switch for the whole chat feature outranks the key: standard chat reads as off
		// although its own entry is still 1.
		inSettings([](SettingsModel &m) { m.setDisableChatFeature(true); });
		QVERIFY(!readSettings<bool>([](SettingsModel &m) { return m.getStandardChatEnabled(); }));
	}

	// The first row meets every condition and each later row takes one away. Secure chat needs all
	// six: chat allowed, its own key, the engine, a default account, a key server and a conference
	// factory. Group chat falls just with the account or the conference factory, and so stays true
	// in the other four rows.
	void secureAndGroupChat_data() {
		QTest::addColumn<bool>("chatDisabled");
		QTest::addColumn<bool>("secureKey");
		QTest::addColumn<bool>("lime");
		QTest::addColumn<bool>("account");
		QTest::addColumn<QString>("limeServer");
		QTest::addColumn<QString>("conferenceFactory");
		QTest::addColumn<bool>("secure");
		QTest::addColumn<bool>("group");
		const QString lime = "https://lime.test", factory = "sip:conference@example.org";
		QTest::newRow("everything") << false << true << true << true << lime << factory << true << true;
		QTest::newRow("chat disabled") << true << true << true << true << lime << factory << false << true;
		QTest::newRow("secure key off") << false << false << true << true << lime << factory << false << true;
		QTest::newRow("no engine") << false << true << false << true << lime << factory << false << true;
		// No account is created for this row, so its two addresses are not applied anywhere.
		QTest::newRow("no default account") << false << true << true << false << lime << factory << false << false;
		QTest::newRow("no key server") << false << true << true << true << "" << factory << false << true;
		QTest::newRow("no conference factory") << false << true << true << true << lime << "" << false << false;
	}
	void secureAndGroupChat() {
		QFETCH(bool, chatDisabled);
		QFETCH(bool, secureKey);
		QFETCH(bool, lime);
		QFETCH(bool, account);
		QFETCH(QString, limeServer);
		QFETCH(QString, conferenceFactory);
		QFETCH(bool, secure);
		QFETCH(bool, group);
		fixture().writeConfig(QByteArray("[ui]\nrc_version=7\ndisable_chat_feature=") + (chatDisabled ? "1" : "0") +
		                      "\nsecure_chat_enabled=" + (secureKey ? "1" : "0") + "\n");
		fixture().start();
		// Switched after the start, so the getter has to ask for the engine at the time of the
		// read and not keep an answer from its construction.
		kestrova::sim::setLimeAvailable(lime);
		if (account) {
			const auto core = fixture().core();
			// The addresses go into the parameters before the account is created from them, and
			// the account is added to the core before it becomes the default.
			runInCoreThread([&] {
				auto params = core->createAccountParams();
				params->setLimeServerUrl(limeServer.toStdString());
				params->setConferenceFactoryUri(conferenceFactory.toStdString());
				auto created = core->createAccount(params);
				core->addAccount(created);
				core->setDefaultAccount(created);
			});
		}
		QCOMPARE(readSettings<bool>([](SettingsModel &m) { return m.getSecureChatEnabled(); }), secure);
		QCOMPARE(readSettings<bool>([](SettingsModel &m) { return m.getGroupChatEnabled(); }), group);
	}

	// A stored do-not-disturb must take effect when the model is built, with no setter called: the
	// tones are off and ringing is disabled right after the start.
	void doNotDisturbAtConstruction() {
		fixture().writeConfig("[ui]\nrc_version=7\ndo_not_disturb=1\n");
		fixture().start();
		const auto core = fixture().core();
		QVERIFY(!core->callToneIndicationsEnabled());
		QCOMPARE(core->getConfig()->getInt("sound", "disable_ringing", -1), 1);
		QVERIFY(readSettings<bool>([](SettingsModel &m) { return m.dndEnabled(); }));
		QVERIFY(!SettingsModel::dndEnabled(nullptr));

		QSignalSpy dnd(model().get(), &SettingsModel::dndChanged);
		QSignalSpy tones(model().get(), &SettingsModel::callToneIndicationsEnabledChanged);
		inSettings([](SettingsModel &m) { m.enableDnd(false); });
		QCOMPARE(core->getConfig()->getInt("sound", "disable_ringing", -1), 0);
		QVERIFY(core->callToneIndicationsEnabled());
		// Leaving do-not-disturb turns the tones back on, which is a real change and is announced
		// through their own signal.
		QCOMPARE(tones.size(), 1);
		// Already off: both keys written again and the state announced anyway.
		const size_t before = core->getConfig()->getWriteCount();
		inSettings([](SettingsModel &m) { m.enableDnd(false); });
		QCOMPARE(core->getConfig()->getWriteCount() - before, size_t(2));
		QCOMPARE(core->getConfig()->getInt("ui", "do_not_disturb", -1), 0);
		QCOMPARE(dnd.size(), 2);
		QCOMPARE(dnd.last().first().toBool(), false);
		// The tones were already on, so the repeated call does not announce them again, while the
		// do-not-disturb signal has come twice.
		QCOMPARE(tones.size(), 1);
	}

	// A successful provisioning makes the model read the new configuration and announce its
	// values; a failed or skipped one does neither at this moment.
	void configuringStatusReannouncesInterfaceValues_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<bool>("announced");
		QTest::newRow("successful") << int(kestrova::ConfiguringState::Successful) << true;
		QTest::newRow("failed") << int(kestrova::ConfiguringState::Failed) << false;
		QTest::newRow("skipped") << int(kestrova::ConfiguringState::Skipped) << false;
	}
	void configuringStatusReannouncesInterfaceValues() {
		QFETCH(int, status);
		QFETCH(bool, announced);
		fixture().start();
		// Pumped before the recorder is made, so that reports still due from the start are not
		// recorded.
		fixture().pump();
		const auto recorder = SignalRecorder::inThreadOf(model().get()); // the core's reports reach it there
		QStringList names;
		QString color;
		// A restart makes a new core; the outcome of its provisioning decides which file is read.
		// All in one pass of the core thread, before the pump delivers the new core's states.
		runInCoreThread([&] {
			auto driver = CoreModel::getInstance();
			driver->getCore()->stop();
			driver->start();
			// The colour marks the new core's configuration. Reading green afterwards means the
			// model has moved to it; orange means it still reads the one it had.
			driver->getCore()->getConfig()->setString("ui", "theme_main_color", "green");
			emit driver->configuringStatus(driver->getCore(), kestrova::ConfiguringState(status), "");
			// Taken inside the same pass, because later reports from the new core could add names
			// of their own.
			names = recorder->take();
			color = model()->getThemeMainColor();
		});
		QCOMPARE(names, announced ? ReannouncedSignals : QStringList());
		QCOMPARE(color, announced ? "green" : "orange");
	}

	void runningCoreReannouncesAndFollowsTheNewFile() {
		fixture().start();
		fixture().pump();
		const auto recorder = SignalRecorder::inThreadOf(model().get()); // the core's reports reach it there
		// Regression: after a restart whose provisioning failed, the model went on writing into
		// the stopped core's configuration, and those settings were lost.
		runInCoreThread([] {
			// Stored before the restart, so the new core finds the address when it starts.
			CoreModel::getInstance()->getCore()->getConfig()->setString("misc", "config-uri", "https://prov.test/down");
		});
		fixture().restart();
		fixture().pump();
		// Comparing the whole list also proves that the values are announced in one round: a
		// second round would double the names.
		QCOMPARE(recorder->take(), ReannouncedSignals);
		inSettings([](SettingsModel &m) { m.setAutoAnswerEnabled(true); });
		// The configuration is fetched again after the restart, so the check looks at the new
		// core's file and not at the one of the stopped core.
		QCOMPARE(fixture().config()->getInt("ui", "auto_answer", 0), 1);
	}

	// The account is both added and made the default, yet the meetings signal may come just once.
	// The spy is attached after the first pump, so announcements from the start are not counted.
	void defaultAccountChangeAnnouncesMeetings() {
		fixture().start();
		fixture().pump();
		QSignalSpy meetings(model().get(), &SettingsModel::disableMeetingsFeatureChanged);
		const auto core = fixture().core();
		runInCoreThread([core] {
			auto account = core->createAccount(core->createAccountParams());
			core->addAccount(account);
			core->setDefaultAccount(account);
		});
		fixture().pump();
		QCOMPARE(meetings.size(), 1);
	}

	void coreHeldValues() {
		fixture().start();
		const auto core = fixture().core();
		// The flag is kept in the core as a size limit: off is stored as -1 and on as 0. Other
		// limits read as on too, such as the 10000 set directly below.
		inSettings([](SettingsModel &m) { m.setAutoDownloadReceivedFiles(false); });
		QCOMPARE(core->getMaxSizeForAutoDownloadIncomingFiles(), -1);
		QVERIFY(!readSettings<bool>([](SettingsModel &m) { return m.getAutoDownloadReceivedFiles(); }));
		inSettings([](SettingsModel &m) { m.setAutoDownloadReceivedFiles(true); });
		QCOMPARE(core->getMaxSizeForAutoDownloadIncomingFiles(), 0);
		runInCoreThread([core] { core->setMaxSizeForAutoDownloadIncomingFiles(10000); });
		QVERIFY(readSettings<bool>([](SettingsModel &m) { return m.getAutoDownloadReceivedFiles(); }));

		inSettings([](SettingsModel &m) { m.setVideoEnabled(false); });
		QVERIFY(!core->videoCaptureEnabled() && !core->videoDisplayEnabled());

		// The calibration result arrives through the core model after the pump. Its third argument
		// must be the number that the settings getter returns from then on.
		QSignalSpy calibration(CoreModel::getInstance().get(), &CoreModel::ecCalibrationResult);
		inSettings([](SettingsModel &m) { m.startEchoCancellerCalibration(); });
		fixture().pump();
		QCOMPARE(calibration.size(), 1);
		QCOMPARE(readSettings<int>([](SettingsModel &m) { return m.getEchoCancellationCalibration(); }),
		         calibration.first().at(2).toInt());
		QVERIFY(!readSettings<bool>([](SettingsModel &m) { return m.getIsInCall(); }));
	}

	void plainReadsAndFixedAnswers() {
		fixture().start();
		const auto config = fixture().config();
		const size_t before = config->getWriteCount();
		QCOMPARE(readSettings<QString>([](SettingsModel &m) { return m.getVersionCheckUrl(); }), QString());
		QCOMPARE(config->getWriteCount(), before); // an empty built-in address is not written
		QCOMPARE(readSettings<int>([](SettingsModel &m) { return m.getEphemeralNotReadLifetime(); }), -1);
		QCOMPARE(readSettings<int>([](SettingsModel &m) { return m.getCardDAVMinCharResearch(); }), 0);
		QCOMPARE(readSettings<QString>([](SettingsModel &m) { return m.getAssistantThirdPartySipAccountTransport(); }),
		         QString("TLS"));
		QCOMPARE(readSettings<QString>([](SettingsModel &m) { return m.getLogsEmail(); }),
		         QString(Constants::DefaultLogsEmail));
		// The two notification scopes are checked together: one has to answer true and the other
		// false.
		QVERIFY(readSettings<bool>([](SettingsModel &m) { return m.isSystrayNotificationGlobal(); }));
		QVERIFY(!readSettings<bool>([](SettingsModel &m) { return m.isSystrayNotificationFiltered(); }));
		QVERIFY(!readSettings<bool>([](SettingsModel &m) { return m.getVfsEncrypted(); }));
		QVERIFY(!readSettings<bool>([](SettingsModel &m) { return m.isCheckForUpdateAvailable(); }));

		// The key has the opposite sense of the argument: enabling ringing stores 0 and disabling
		// it stores 1.
		inSettings([](SettingsModel &m) { m.enableRinging(true); });
		QCOMPARE(config->getInt("sound", "disable_ringing", -1), 0);
		inSettings([](SettingsModel &m) { m.enableRinging(false); });
		QCOMPARE(config->getInt("sound", "disable_ringing", -1), 1);
		inSettings([](SettingsModel &m) { m.setOverriddenBZipPath("/opt/bzip2"); });
		QCOMPARE(readSettings<QString>([](SettingsModel &m) { return m.getOverriddenBZipPath(); }),
		         QString("/opt/bzip2"));
	}

	void listForNewContacts() {
		fixture().start();
		const auto core = fixture().core();
		// With no list chosen the lookup gives an empty pointer, which callers have to expect.
		QVERIFY(!inCore<bool>([] { return bool(SettingsModel::getCardDAVListForNewFriends()); }));
		runInCoreThread([core] {
			auto list = core->createFriendList();
			// The setting stores a name, not a list, so the list needs its display name and its
			// place in the core before it can be found again.
			list->setDisplayName("carddav");
			core->addFriendList(list);
			SettingsModel::setCardDAVListForNewFriends("carddav");
		});
		QCOMPARE(core->getConfig()->getString("ui", "friend_list_to_store_newly_created_contacts", ""),
		         std::string("carddav"));
		QCOMPARE(
		    inCore<std::shared_ptr<kestrova::FriendList>>([] { return SettingsModel::getCardDAVListForNewFriends(); }),
		    core->getFriendListByName("carddav"));
		// A name without a matching list leads to the same empty pointer as no choice at all, for
		// instance once the chosen list has been removed.
		runInCoreThread([] { SettingsModel::setCardDAVListForNewFriends("gone"); });
		QVERIFY(!inCore<bool>([] { return bool(SettingsModel::getCardDAVListForNewFriends()); }));
	}
};

ORVELLE_TEST(SettingsModelTest)
#include "SettingsModelTest.moc"
