// A user's day with the program, end to end: the program as a process on a virtual X server, the
// fake Tovik7 service on loopback (reached through its proxy, trusted through the test authority)
// with a team on its messaging server, a simulated registrar that wants the provisioned line's
// digest and simulated people on the SIP side, and a private Secret Service for the saved
// sign-in. One program runs through the day; each stretch of it is a test function of its own,
// in the order of the day, so that a failure names its stretch. ORVELLE_SHOT_DIR keeps a picture
// of each stretch.
#include "FakeAssistant.h"
#include "FakeAssistantStore.h"
#include "FakeBuilderWebApp.h"
#include "FakeChatServer.h"
#include "FakeDemoAssistant.h"
#include "FakeDemoLiveChat.h"
#include "FakeDemoMedia.h"
#include "FakeDemoRunner.h"
#include "FakeDemoSocial.h"
#include "FakeDemoTeam.h"
#include "FakeMessageTemplates.h"
#include "FakeObjectStore.h"
#include "FakeTovik7Account.h"
#include "FakeTovik7Server.h"
#include "FakeVoiceServer.h"
#include "ProgramProcess.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <memory>
#include <unistd.h>

using namespace orvelle::test;

// A step of the driver; the stretch ends at the first that fails, rather than waiting on.
#define STEP(command, answer)                                                                                          \
	do {                                                                                                               \
		step(program(), command, answer);                                                                              \
		if (QTest::currentTestFailed()) return;                                                                        \
	} while (false)
#define AWAIT(...)                                                                                                     \
	do {                                                                                                               \
		await(program(), __VA_ARGS__);                                                                                 \
		if (QTest::currentTestFailed()) return;                                                                        \
	} while (false)

class EndToEndTest : public QObject {
	Q_OBJECT

	// Long enough that Omar calls in only when the test says so.
	static constexpr int CallInSeconds = 3600;

	QTemporaryDir mTmp;
	QDir mRoot{mTmp.path()};
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<FakeChatServer> mChat;
	std::unique_ptr<FakeObjectStore> mStore;
	std::unique_ptr<FakeDemoTeam> mTeam;
	std::unique_ptr<FakeMessageTemplates> mTemplates;
	std::unique_ptr<FakeDemoLiveChat> mLiveChat;
	std::unique_ptr<FakeDemoSocial> mSocial;
	std::unique_ptr<FakeDemoRunner> mRunner;
	QList<FakeAgentTools::Message> mAgentWaiting;
	// The agent's answers, with the messages they answer.
	QList<QPair<QString, QString>> mAgentAnswers;

	std::unique_ptr<FakeAssistant> mAssistant;
	std::unique_ptr<FakeAssistantStore> mAssistantStore;
	std::unique_ptr<FakeVoiceServer> mVoice;
	std::unique_ptr<FakeDemoAssistant> mDemoAssistant;
	std::unique_ptr<FakeBuilderWebApp> mBuilderApp;
	std::unique_ptr<ProgramProcess> mProgram;
	// The Assistant's conversation of the day, and its reply with the picture, the file, the plan
	// and the card.
	QString mAsked;
	QJsonObject mReply;

	// The program as a session starts it: its own session bus with a Secret Service whose keyring
	// stays in the test's folder from one start to the next, its own X server.
	void startProgram() {
		QDir().mkpath(mRoot.filePath("tmp"));
		QDir().mkpath(mRoot.filePath("keyring"));
		mProgram =
		    startInSession(mRoot.filePath("tmp"), "1920x1080", {ORVELLE_TEST_PROGRAM, "--verbose"},
		                   QMap<QString, QString>{
		                       {"XDG_CONFIG_HOME", mRoot.filePath("config")},
		                       {"XDG_DATA_HOME", mRoot.filePath("data")},
		                       {"XDG_CACHE_HOME", mRoot.filePath("cache")},
		                       {"TOVIK7_DATA_DIR", mRoot.filePath("tovik7")},
		                       {"ORVELLE_KEYRING_HOME", mRoot.filePath("keyring")},
		                       {"ORVELLE_TEST_HOLD_SPLASH", "1"},
		                       {"ORVELLE_TEST_PROXY", QString("127.0.0.1:%1").arg(mServer->serverPort())},
		                       {"ORVELLE_TEST_CA_FILE", mRoot.filePath("ca.pem")},
		                       {"ORVELLE_TEST_DEMO_SIP", QString::number(CallInSeconds)},
		                       {"ORVELLE_TEST_REGISTRAR",
		                        QStringList{mAccount->sipDomain, mAccount->sipRealm, mAccount->sipPassword}.join(' ')},
		                       // The stand-in agent programs come first on the program's search path.
		                       {"PATH", mRunner->bin() + ':' + qEnvironmentVariable("PATH")},
		                       // What the agent runs write, a sanitizer's report among it, shows when a stretch fails.
		                       {"TOVIK7_ASSISTANT_LOG", mRoot.filePath("agent-runs.log")},
		                       {"ORVELLE_TEST_ASSISTANT_STORE",
		                        QString("%1 %2").arg(FakeAssistantStore::Host, FakeAssistantStore::Bucket)},
		                       // No sound card under the virtual X server: the microphone says what the test gives it.
		                       {"ORVELLE_TEST_SOUND", "stand-in"},
		                       // The builder window's engine cannot sandbox itself as root (CI's user).
		                       {"QTWEBENGINE_DISABLE_SANDBOX", ::geteuid() == 0 ? QStringLiteral("1") : QString()}});
	}

	// Quits the program (its exit code) and starts it again, past its splash.
	int restart() {
		const int exitCode = mProgram->quit();
		if (exitCode != 0) qWarning().noquote() << mProgram->ending();
		startProgram();
		if (!program().waitForLine("window shown", waitLimit(DriverStepTimeout))) {
			qWarning().noquote() << program().log().right(6000);
			return -3;
		}
		step(program(), "release-splash", "splash released");
		return exitCode;
	}

	ProgramProcess &program() {
		return *mProgram;
	}

	// A picture of the main window (or of the window showing the item named), kept in
	// ORVELLE_SHOT_DIR when it is set.
	QImage shot(const QString &name, const QString &window = {}) {
		const QString file = mRoot.filePath(name + ".png");
		QFile::remove(file);
		program().send(window.isEmpty() ? "shot " + file : "shot-window " + window + " " + file);
		if (!program().waitForLine("shot saved " + file, waitLimit(DriverStepTimeout))) return {};
		const QImage image(file);
		const QString shotDir = qEnvironmentVariable("ORVELLE_SHOT_DIR");
		if (!shotDir.isEmpty() && !image.isNull()) {
			QDir().mkpath(shotDir);
			image.save(QDir(shotDir).filePath("e2e-" + name + ".png"));
		}
		return image;
	}

	// The latest message of that role in the conversation as the service keeps it.
	QJsonObject lastMessage(const QString &conversation, const QString &role) const {
		const QJsonArray messages = mAssistant->messages.value(conversation);
		for (qsizetype i = messages.size() - 1; i >= 0; --i)
			if (messages.at(i).toObject().value("role") == QJsonValue(role)) return messages.at(i).toObject();
		return {};
	}
	// The attachment of a message whose type starts with mime.
	static QJsonObject attachmentOf(const QJsonObject &message, const QString &mime) {
		for (const QJsonValue &part : message.value("parts").toArray())
			if (part.toObject().value("type") == QJsonValue("attachment") &&
			    part.toObject().value("mime").toString().startsWith(mime))
				return part.toObject();
		return {};
	}
	// The engine of the builder window checks certificates against the user's NSS database: the
	// program's home (its keyring's) trusts the test authority there.
	bool trustAuthorityInHome(const QString &home) {
		const QString database = home + "/.pki/nssdb";
		QDir().mkpath(database);
		const auto certutil = [](const QStringList &arguments) {
			QProcess process;
			process.start("certutil", arguments);
			return process.waitForFinished(waitLimit(30000)) && process.exitStatus() == QProcess::NormalExit &&
			       process.exitCode() == 0;
		};
		return certutil({"-N", "-d", "sql:" + database, "--empty-password"}) &&
		       certutil({"-A", "-d", "sql:" + database, "-n", "Orvelle test authority", "-t", "C,,", "-i",
		                 mRoot.filePath("ca.pem")});
	}
	// A second of a spoken question (a 300 Hz voice under a syllable swell), 16 kHz mono, then a
	// pause, as a WAV file.
	static bool writeQuestion(const QString &path) {
		QByteArray samples(16000 * 2, '\0');
		for (int i = 0; i < 16000; ++i) {
			const double t = i / 16000.0;
			const double swell = 0.5 - 0.5 * std::cos(2 * M_PI * 3 * t);
			qToLittleEndian(qint16(std::lround(12000 * swell * std::sin(2 * M_PI * 300 * t))), samples.data() + 2 * i);
		}
		samples += QByteArray(16000, '\0');
		QByteArray wav;
		QDataStream out(&wav, QIODevice::WriteOnly);
		out.setByteOrder(QDataStream::LittleEndian);
		out.writeRawData("RIFF", 4);
		out << quint32(36 + samples.size());
		out.writeRawData("WAVEfmt ", 8);
		out << quint32(16) << quint16(1) << quint16(1) << quint32(16000) << quint32(32000) << quint16(2) << quint16(16);
		out.writeRawData("data", 4);
		out << quint32(samples.size());
		out.writeRawData(samples.constData(), int(samples.size()));
		QFile file(path);
		return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
	}

	// The condition of a text that names a party the user keeps no contact for: the address
	// reached, the user at the account's domain.
	QString party(const QString &user) const {
		return "text=" + user + "@" + mAccount->sipDomain;
	}

	// The numbers typed on a pad, key by key.
	void dial(const QString &pad, const QString &number) {
		for (const QChar key : number)
			STEP("click " + pad + "/key_" + key, "clicked " + pad + "/key_" + key);
	}

	// A short silent WAV file (8 kHz, mono, 16 bits) of the user's own.
	static bool writeWav(const QString &path) {
		const QByteArray samples(1600 * 2, '\0');
		QByteArray wav;
		QDataStream out(&wav, QIODevice::WriteOnly);
		out.setByteOrder(QDataStream::LittleEndian);
		out.writeRawData("RIFF", 4);
		out << quint32(36 + samples.size());
		out.writeRawData("WAVEfmt ", 8);
		out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
		out.writeRawData("data", 4);
		out << quint32(samples.size());
		out.writeRawData(samples.constData(), int(samples.size()));
		QFile file(path);
		return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
	}

private slots:
	void initTestCase() {
		if (!qEnvironmentVariableIsSet("ORVELLE_E2E_TEST")) QSKIP("Run by ctest's app_e2e_xvfb");
		if (QStandardPaths::findExecutable("xvfb-run").isEmpty()) QSKIP("xvfb-run is missing");
		QVERIFY(mTmp.isValid());
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mChat = std::make_unique<FakeChatServer>(*mServer, *mAccount);
		mStore = std::make_unique<FakeObjectStore>(*mServer, *mChat);
		// Reactions name users by number.
		mChat->userId = QStringLiteral("100");
		mTemplates = std::make_unique<FakeMessageTemplates>(*mServer, *mAccount, FakeMessageTemplates::demoLibrary());
		// The teammate takes a while to type and to answer; in the team room she types until the
		// day lets her answer (teamChatRoom), however slow the machine.
		mTeam = std::make_unique<FakeDemoTeam>(*mServer, *mChat, mChat->userId.toString(),
		                                       QString(mAccount->activeNumber).remove('+'),
		                                       FakeDemoTeam::Timing{2000, 10000, 60000});
		// Sofia types until the program has fetched her typing: a poll stretched by a loaded machine
		// (a slow or failed request backs it off up to a minute) may skip her whole typing window.
		mLiveChat = std::make_unique<FakeDemoLiveChat>(*mServer, *mAccount,
		                                               FakeDemoLiveChat::Timing{1000, 3000, 18000, 2000, true});
		// The social inbox's people answer at once; the day waits for the answer before it goes on.
		mSocial = std::make_unique<FakeDemoSocial>(*mServer, *mAccount, FakeDemoSocial::Timing{500});
		// The stand-in agent thinks long enough that the settings page shows it answering.
		mRunner = std::make_unique<FakeDemoRunner>(*mServer, *mAccount, *mChat, ORVELLE_FAKE_AGENT_CLI,
		                                           mRoot.filePath("agents"), FakeDemoRunner::Timing{8000, 1500});
		QVERIFY(!mRunner->bin().isEmpty());
		QVERIFY(FakeDemoRunner::limitRuns(mRoot.filePath("config"), 2));
		// The Assistant as the demo serves it: the program gets the store's settings from its
		// environment, not from this process.
		mAssistant = std::make_unique<FakeAssistant>(*mServer, *mAccount);
		mAssistantStore = std::make_unique<FakeAssistantStore>(*mServer, *mAssistant, false);
		mVoice = std::make_unique<FakeVoiceServer>(*mServer, *mAssistant);
		mDemoAssistant = std::make_unique<FakeDemoAssistant>(*mAssistant, *mAssistantStore, *mVoice);
		mBuilderApp = std::make_unique<FakeBuilderWebApp>(*mServer);
		mDemoAssistant->builder = mBuilderApp.get();

		QFile file(mRoot.filePath("ca.pem"));
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write(FakeTovik7Server::authority().toPem());
		file.close();
		QVERIFY(trustAuthorityInHome(mRoot.filePath("keyring")));
		startProgram();
	}

	// What the screen showed when a stretch failed, and what the agent runs wrote.
	void cleanup() {
		if (!QTest::currentTestFailed()) return;
		QFile runs(mRoot.filePath("agent-runs.log"));
		if (runs.open(QIODevice::ReadOnly) && runs.size() > 0)
			qWarning().noquote() << "The agent runs wrote:\n" + QString::fromUtf8(runs.readAll());
		const QString shotDir = qEnvironmentVariable("ORVELLE_SHOT_DIR");
		if (!mProgram || shotDir.isEmpty() || !QDir().mkpath(shotDir)) return;
		const QString file = QDir(shotDir).filePath(QString("e2e-failed-%1.png").arg(QTest::currentTestFunction()));
		program().send("shot-screen " + file);
		program().waitForLine("shot saved " + file);
	}

	void cleanupTestCase() {
		if (!mProgram) return;
		const int exitCode = mProgram->quit();
		if (exitCode != 0) qWarning().noquote() << mProgram->ending();
		QCOMPARE(exitCode, 0);
	}

	// From an empty data folder: the splash, the sign-in page, a wrong password, the right one,
	// the main layout on Calls with the line provisioned and registered.
	void signInWithPassword() {
		QVERIFY2(program().waitForLine("window shown", waitLimit(DriverStepTimeout)),
		         qPrintable(program().log().right(6000)));
		AWAIT("splash");
		QVERIFY(!shot("splash").isNull());
		STEP("release-splash", "splash released");

		AWAIT("tovik7LoginPage");
		AWAIT("tovik7SignIn", "text=Sign in");
		const QImage signInPage = shot("sign-in");
		QVERIFY(!signInPage.isNull());
		// The brand panel at the left, the form's background at the right.
		QCOMPARE(signInPage.pixelColor(4, 4), QColor("#142B50"));
		QCOMPARE(signInPage.pixelColor(signInPage.width() - 20, signInPage.height() - 4), QColor("#F4F6FC"));

		// A wrong password: the service's sentence, and the page stays.
		STEP("type tovik7Email " + mAccount->email, "typed tovik7Email");
		STEP("type tovik7Password not the password", "typed tovik7Password");
		STEP("click tovik7SignIn", "clicked tovik7SignIn");
		AWAIT("tovik7Error", "text=Incorrect Tovik7 email or password.");
		AWAIT("tovik7Password", "text=");
		AWAIT("tovik7LoginPage");
		// No longer busy: the fields take input again.
		AWAIT("tovik7SignIn", "text=Sign in");
		QCOMPARE(mServer->count("POST", "/v1/mobile/login"), 1);

		STEP("type tovik7Password " + mAccount->password, "typed tovik7Password");
		STEP("click tovik7SignIn", "clicked tovik7SignIn");
		AWAIT("mainPage");
		AWAIT("statusLine", "text=Calls: Registered   ·   Messages: Connected");
		const QList<QPair<QString, QString>> entries{
		    {"tabEntry0", "name=Calls"},        {"tabEntry1", "name=Team chat"}, {"tabEntry2", "name=SMS"},
		    {"tabEntry3", "name=Social"},       {"tabEntry4", "name=Live Chat"}, {"contactsLink", "text=Contacts"},
		    {"tovik7Settings", "text=Settings"}};
		for (const auto &[name, condition] : entries)
			AWAIT(name, condition);
		AWAIT("callsPage");
		AWAIT("historyListItem");
		QVERIFY(!shot("main-window").isNull());
		QVERIFY(mChat->openSockets() > 0);
	}

	// A number typed on the pad and called; the peer answers. Omar calls in meanwhile: the desktop
	// alert rings, the calls window counts his call on its call list, where he is named by his
	// address, the name he gives beside it, and answered; his hang-up brings the first call back.
	// Mute, hold and resume, the tones "1#", the statistics; hung up, the call heads the history
	// with its duration. Omar calls in again: the desktop alert takes the call, and Omar ends it;
	// called back from his entry, he keeps the name he gave beside his address there, and his entry
	// stays selected.
	void callFromThePad() {
		STEP("click tabEntry0", "clicked tabEntry0");
		STEP("click historyNewCallButton", "clicked historyNewCallButton");
		STEP("click callContactsList/dialerButton", "clicked callContactsList/dialerButton");
		AWAIT("numericPadPopupItem");
		dial("numericPadPopupItem", "1001");
		if (QTest::currentTestFailed()) return;
		AWAIT("callContactsList/textField", "text=1001");
		STEP("click numericPadPopupItem/callButton", "clicked numericPadPopupItem/callButton");

		// Two rings, then the peer answers.
		AWAIT("connectedCallButtons");
		AWAIT("headerItem/callStatusText", party("1001"));

		STEP("sim call-in", "sim call-in");
		AWAIT("acceptButton");
		AWAIT("waitingCallsBadge", "unread=1");
		STEP("click callListButton", "clicked callListButton");
		AWAIT("panelCallList/callState", "text=Incoming call");
		AWAIT("panelCallList/callName", party("omar"));
		QVERIFY(!shot("call-waiting", "connectedCallButtons").isNull());
		STEP("click panelCallList/answerButton", "clicked panelCallList/answerButton");
		AWAIT("headerItem/callStatusText", party("omar"));
		AWAIT("headerItem/claimedNameText", "text~Omar Haddad");
		STEP("await-gone waitingCallsBadge", "gone waitingCallsBadge");
		STEP("sim hang-up", "sim hang-up");
		AWAIT("headerItem/callStatusText", party("1001"));

		STEP("click audioMicrophoneButton", "clicked audioMicrophoneButton");
		AWAIT("audioMicrophoneButton", "checked=true");
		STEP("click audioMicrophoneButton", "clicked audioMicrophoneButton");
		AWAIT("audioMicrophoneButton", "checked=false");
		STEP("click connectedCallButtons/pauseButton", "clicked connectedCallButtons/pauseButton");
		AWAIT("connectedCallButtons/pauseButton", "checked=true");
		STEP("click connectedCallButtons/pauseButton", "clicked connectedCallButtons/pauseButton");
		AWAIT("connectedCallButtons/pauseButton", "checked=false");

		STEP("click moreOptionsButton", "clicked moreOptionsButton");
		STEP("click dialerEntry", "clicked dialerEntry");
		dial("dialerPad", "1#");
		if (QTest::currentTestFailed()) return;
		AWAIT("dialerDisplay", "text=1#");

		STEP("click openStatisticPanelButton", "clicked openStatisticPanelButton");
		AWAIT("statsPanel/audioCard/statsLine", "text~Codec: ");
		AWAIT("statsPanel/audioCard/statsLine", "text~Bandwidth");
		QVERIFY(!shot("calls-window", "connectedCallButtons").isNull());

		STEP("click endCallButton", "clicked endCallButton");
		AWAIT("historyRow0/historyName", party("1001"));
		STEP("click historyRow0", "clicked historyRow0");
		AWAIT("detailDuration");

		// Omar calls: the desktop alert takes it, Omar hangs up.
		STEP("sim call-in", "sim call-in");
		AWAIT("acceptButton");
		STEP("click acceptButton", "clicked acceptButton");
		AWAIT("connectedCallButtons");
		STEP("sim hang-up", "sim hang-up");
		AWAIT("historyRow0/historyName", party("omar"));
		AWAIT("historyRow0/historyClaimedName", "text~Omar Haddad");

		// Called back from his entry: the new entry bears the name he gave beside his address, and
		// the entry selected stays selected as the new one comes above it.
		STEP("click historyRow0", "clicked historyRow0");
		AWAIT("callHistoryLayout/historyDetailName", party("omar"));
		STEP("click callHistoryLayout/callAction", "clicked callHistoryLayout/callAction");
		AWAIT("connectedCallButtons");
		STEP("click endCallButton", "clicked endCallButton");
		STEP("await-gone connectedCallButtons", "gone connectedCallButtons");
		AWAIT("historyListView", "count=4");
		AWAIT("historyRow0/historyName", party("omar"));
		AWAIT("historyRow0/historyClaimedName", "text~Omar Haddad");
		AWAIT("historyRow1/historyName", party("omar"));
		AWAIT("historyRow1/historyClaimedName", "text~Omar Haddad");
		AWAIT("historyListView", "currentIndex=1");
		QVERIFY(!shot("call-history").isNull());
	}

	// A new contact with a SIP address and a phone number, found by search, made a favourite,
	// called from its page.
	void contactCalledFromItsPage() {
		STEP("click contactsLink", "clicked contactsLink");
		AWAIT("contactsPage");
		STEP("click createContactButton", "clicked createContactButton");
		AWAIT("contactEdition");
		STEP("type firstNameField Grace", "typed firstNameField");
		STEP("type lastNameField Hopper", "typed lastNameField");
		STEP("type newAddressField sip:grace@" + mAccount->sipDomain, "typed newAddressField");
		STEP("key newAddressField Return", "pressed newAddressField");
		AWAIT("addressField0", "text=sip:grace@" + mAccount->sipDomain);
		STEP("type newPhoneField +15550199", "typed newPhoneField");
		STEP("key newPhoneField Return", "pressed newPhoneField");
		AWAIT("phoneField0", "text=+15550199");
		STEP("click saveButton", "clicked saveButton");
		AWAIT("contactDetail/bannerName", "text=Grace Hopper");

		STEP("type contactSearchBar/textField Hopp", "typed contactSearchBar/textField");
		AWAIT("contactList/displayNameText", "text=Grace Hopper");
		STEP("click contactList/displayNameText", "clicked contactList/displayNameText");
		AWAIT("contactDetail/bannerName", "text=Grace Hopper");
		AWAIT("actionsSection/favoriteEntry", "starred=false");
		STEP("click actionsSection/favoriteEntry", "clicked actionsSection/favoriteEntry");
		AWAIT("actionsSection/favoriteEntry", "starred=true");
		QVERIFY(!shot("contact").isNull());

		// Two ways to reach her: the SIP address is chosen.
		STEP("click contactDetail/callAction", "clicked contactDetail/callAction");
		AWAIT("addressChooserPopup/addressText", "text=sip:grace@" + mAccount->sipDomain);
		AWAIT("addressChooserPopup/addressText", "text=+15550199");
		STEP("click addressChooserPopup/addressText text=sip:grace@" + mAccount->sipDomain,
		     "clicked addressChooserPopup/addressText");
		AWAIT("connectedCallButtons");
		AWAIT("headerItem/callStatusText", "text=Grace Hopper");
		QVERIFY(!shot("contact-call", "connectedCallButtons").isNull());
		STEP("click endCallButton", "clicked endCallButton");
		STEP("await-gone connectedCallButtons", "gone connectedCallButtons");
	}

	// A team room: a message with an attachment, confirmed by the service; the teammate's answer
	// counts on the tab while Calls is shown and is read once the room is back; the teammate's
	// typing shows in the room.
	void teamChatRoom() {
		const QString file = mRoot.filePath("agenda.txt");
		QFile agenda(file);
		QVERIFY(agenda.open(QIODevice::WriteOnly));
		agenda.write("Monday: launch review\n");
		agenda.close();

		STEP("click tabEntry1", "clicked tabEntry1");
		AWAIT("messagingPage");
		// Three unread in General, two in Product launch; none in Sales team.
		AWAIT("tabEntry1", "unread=5");
		STEP("click tovik7Conversation-102", "clicked tovik7Conversation-102");
		AWAIT("tovik7ConversationTitle", "text=Sales team");
		// The teammate answers once the day has seen what comes before her answer.
		mTeam->holdAnswers(true);
		const auto letGo = qScopeGuard([this] { mTeam->holdAnswers(false); });
		STEP("type tovik7Composer Agenda for Monday", "typed tovik7Composer");
		STEP("click tovik7Attach", "clicked tovik7Attach");
		STEP("pick " + file, "picked " + file);
		AWAIT("tovik7PendingAttachment-0");
		STEP("click tovik7SendMessage", "clicked tovik7SendMessage");
		// The bubble shows rich text: its markup contains what was typed.
		AWAIT("tovik7MessageText-*", "text~Agenda for Monday");
		AWAIT("tovik7AttachmentName", "text=agenda.txt");
		QCOMPARE(mStore->objects.size(), 1);
		QCOMPARE(mStore->objects.begin().value(), QByteArray("Monday: launch review\n"));

		// Away from the room before the answer: it counts on the tab, and is read back in the room.
		STEP("click tabEntry0", "clicked tabEntry0");
		mTeam->holdAnswers(false);
		AWAIT("tabEntry1", "unread=6");
		STEP("click tabEntry1", "clicked tabEntry1");
		AWAIT("tovik7MessageText-a1", "text~Got it, thanks!");
		AWAIT("tabEntry1", "unread=5");

		mTeam->holdAnswers(true);
		STEP("type tovik7Composer Shall we meet at ten?", "typed tovik7Composer");
		STEP("key tovik7Composer Return", "pressed tovik7Composer");
		AWAIT("tovik7MessageText-*", "text~Shall we meet at ten?");
		AWAIT("tovik7TypingHint", "text~Maya Chen");
		QVERIFY(!shot("team-chat").isNull());
		mTeam->holdAnswers(false);
		AWAIT("tovik7MessageText-a2", "text~have a look this afternoon");
	}

	// The team's actions: a teammate's row opens a direct room; a group is made, renamed and given
	// one more teammate; a reaction on a message; a template found and sent; a new number texted
	// gets its answer, which is hidden, and a conversation is deleted for the user.
	void teamActions() {
		const auto messageOf = [](const QJsonArray &messages, const QString &key, const QString &value) {
			for (const QJsonValue &message : messages)
				if (message.toObject().value(key).toString() == value) return message.toObject();
			return QJsonObject();
		};
		const QString lena = mTeam->memberId("Lena Vogel");
		STEP("click tabEntry1", "clicked tabEntry1");
		AWAIT("messagingPage");
		// Found by name, as the rooms fill the list above the teammates.
		STEP("type tovik7Filter Lena", "typed tovik7Filter");
		STEP("click tovik7TeamMember-" + lena, "clicked tovik7TeamMember-" + lena);
		AWAIT("tovik7ConversationTitle", "text=Lena Vogel");
		// Each key clicks into the field first, after the text: one Backspace per letter.
		for (int letter = 0; letter < 4; ++letter)
			STEP("key tovik7Filter Backspace", "pressed tovik7Filter");
		AWAIT("tovik7Filter", "text=");
		const QString direct = [this, &lena] {
			for (qint64 id = 301; id < 320; ++id)
				if (mTeam->roomRecord(id).value("users").toArray().contains(lena)) return QString::number(id);
			return QString();
		}();
		QVERIFY(!direct.isEmpty());
		QCOMPARE(mTeam->roomRecord(direct.toLongLong()).value("roomType").toInt(), 0);
		AWAIT("tovik7Conversation-" + direct);

		// A group of Aiko and Clara (first in the list, by name), then Launch crew, then Felix too.
		const QString aiko = mTeam->memberId("Aiko Tanaka");
		const QString clara = mTeam->memberId("Clara Dubois");
		const QString felix = mTeam->memberId("Felix Wagner");
		STEP("click tovik7NewGroup", "clicked tovik7NewGroup");
		AWAIT("tovik7GroupMember-" + aiko);
		STEP("click tovik7GroupMember-" + aiko, "clicked tovik7GroupMember-" + aiko);
		STEP("click tovik7GroupMember-" + clara, "clicked tovik7GroupMember-" + clara);
		STEP("click tovik7GroupCreate", "clicked tovik7GroupCreate");
		AWAIT("tovik7ConversationTitle", "text=Aiko Tanaka, Clara Dubois");
		STEP("await-gone tovik7GroupCreate", "gone tovik7GroupCreate");
		STEP("click tovik7ConversationMenu", "clicked tovik7ConversationMenu");
		AWAIT("actionMenuEntry-members");
		STEP("click actionMenuEntry-members", "clicked actionMenuEntry-members");
		AWAIT("tovik7GroupName", "enabled=true");
		STEP("type tovik7GroupName Launch crew", "typed tovik7GroupName");
		STEP("click tovik7RenameGroup", "clicked tovik7RenameGroup");
		AWAIT("tovik7ConversationTitle", "text=Launch crew");
		STEP("await-gone tovik7MembersList", "gone tovik7MembersList");
		STEP("click tovik7ConversationMenu", "clicked tovik7ConversationMenu");
		AWAIT("actionMenuEntry-members");
		STEP("click actionMenuEntry-members", "clicked actionMenuEntry-members");
		AWAIT("tovik7GroupDetailsMember-" + felix);
		STEP("click tovik7GroupDetailsMember-" + felix, "clicked tovik7GroupDetailsMember-" + felix);
		STEP("click tovik7SaveMembers", "clicked tovik7SaveMembers");
		STEP("await-gone tovik7MembersList", "gone tovik7MembersList");
		const qint64 group = mTeam->roomId("Launch crew");
		QVERIFY(group > 0);
		QTRY_VERIFY_WITH_TIMEOUT(mTeam->roomRecord(group).value("users").toArray().contains(felix),
		                         waitLimit(DriverStepTimeout));

		// A thumbs-up on General's latest message.
		STEP("click tovik7Conversation-101", "clicked tovik7Conversation-101");
		AWAIT("tovik7ConversationTitle", "text=General");
		const QString latest = mTeam->roomMessages(101).last().toObject().value("id").toString();
		AWAIT("tovik7React-" + latest);
		STEP("click tovik7React-" + latest, "clicked tovik7React-" + latest);
		STEP("type tovik7EmojiSearch thumbs up", "typed tovik7EmojiSearch");
		AWAIT("tovik7Emoji-*");
		STEP("click tovik7Emoji-*", "clicked tovik7Emoji-*");
		AWAIT("tovik7Reaction-*", "mine=true");
		QVERIFY(messageOf(mTeam->roomMessages(101), "id", latest)
		            .value("reactions")
		            .toObject()
		            .value(QString::fromUtf8("👍"))
		            .toArray()
		            .contains(100));

		// A template, found by a word of its text, sent as it stands.
		STEP("click tovik7OpenTemplates", "clicked tovik7OpenTemplates");
		AWAIT("tovik7TemplateTitle-7", "text=Out of office");
		STEP("type tovik7TemplateSearch late", "typed tovik7TemplateSearch");
		STEP("await-gone tovik7TemplateRow-1", "gone tovik7TemplateRow-1");
		AWAIT("tovik7TemplateTitle-0", "text=Running late");
		QVERIFY(!shot("templates").isNull());
		AWAIT("tovik7TemplateUse");
		STEP("click tovik7TemplateUse", "clicked tovik7TemplateUse");
		AWAIT("tovik7Composer", "text~running about 10 minutes late");
		// Counted before the send: on a slow machine Maya's answer can come before the sent message
		// shows.
		const int before = int(mTeam->roomMessages(101).size());
		STEP("click tovik7SendMessage", "clicked tovik7SendMessage");
		AWAIT("tovik7MessageText-*", "text~running about 10 minutes late");
		QVERIFY(!shot("team-actions").isNull());
		// Maya answers while the room is on screen, so no alert comes up over what follows: the
		// room holds the sent message and her answer.
		QTRY_VERIFY_WITH_TIMEOUT(mTeam->roomMessages(101).size() > before + 1, waitLimit(DriverStepTimeout));
		AWAIT("tovik7MessageText-" + mTeam->roomMessages(101).last().toObject().value("id").toString());

		// A number never texted: the dialog takes it with Enter, the party answers.
		STEP("click tabEntry2", "clicked tabEntry2");
		AWAIT("tovik7SmsDirectory");
		STEP("click tovik7NewSms", "clicked tovik7NewSms");
		AWAIT("tovik7NewSmsNumber");
		STEP("type tovik7NewSmsNumber 555 0142", "typed tovik7NewSmsNumber");
		STEP("key tovik7NewSmsNumber Return", "pressed tovik7NewSmsNumber");
		AWAIT("tovik7ConversationTitle", "text~555");
		STEP("type tovik7Composer Is the blue model still available?", "typed tovik7Composer");
		STEP("click tovik7SendMessage", "clicked tovik7SendMessage");
		AWAIT("tovik7MessageText-*", "text~blue model");
		AWAIT("tovik7Conversation-5550142");
		QTRY_VERIFY_WITH_TIMEOUT(!messageOf(mTeam->partyMessages("5550142"), "dir", "i").isEmpty(),
		                         waitLimit(DriverStepTimeout));
		const QString answer = messageOf(mTeam->partyMessages("5550142"), "dir", "i").value("id").toString();
		AWAIT("tovik7MessageText-" + answer);
		QVERIFY(!shot("sms-new-number").isNull());

		// The answer hidden; Riverside Dental's conversation deleted for the user.
		STEP("click tovik7MessageActions-" + answer, "clicked tovik7MessageActions-" + answer);
		AWAIT("actionMenuEntry-delete");
		STEP("click actionMenuEntry-delete", "clicked actionMenuEntry-delete");
		AWAIT("tovik7ConfirmDelete");
		STEP("click tovik7ConfirmDelete", "clicked tovik7ConfirmDelete");
		STEP("await-gone tovik7MessageText-" + answer, "gone tovik7MessageText-" + answer);
		QVERIFY(mChat->hiddenMessages.value("sms").contains(answer));
		AWAIT("tovik7Conversation-15550123456");
		STEP("click tovik7Conversation-15550123456", "clicked tovik7Conversation-15550123456");
		AWAIT("tovik7ConversationTitle", "text~555");
		STEP("click tovik7ConversationMenu", "clicked tovik7ConversationMenu");
		AWAIT("actionMenuEntry-delete");
		STEP("click actionMenuEntry-delete", "clicked actionMenuEntry-delete");
		AWAIT("tovik7DeleteConversationConfirm");
		STEP("click tovik7DeleteConversationConfirm", "clicked tovik7DeleteConversationConfirm");
		STEP("await-gone tovik7Conversation-15550123456", "gone tovik7Conversation-15550123456");
		QVERIFY(mChat->hiddenConversations.value("sms").contains("15550123456"));
	}

	// SIP chat where the program shows it, in the calls window's chat panel: 1001 is called again
	// from its history entry and writes; the answer is a reply, 1001's message gets a reaction,
	// the reply is edited; the bubble shows 1001's delivery report, then its read report.
	void sipChatInACall() {
		STEP("click tabEntry0", "clicked tabEntry0");
		AWAIT("historyRow3/historyName", party("1001"));
		STEP("click historyRow3", "clicked historyRow3");
		AWAIT("callHistoryLayout/historyDetailName", party("1001"));
		STEP("click callHistoryLayout/callAction", "clicked callHistoryLayout/callAction");
		AWAIT("connectedCallButtons");
		STEP("click chatPanelButton", "clicked chatPanelButton");
		AWAIT("chatView/messageSender/textField");

		STEP("sim message 1001 Are you free at three?", "sim message 1001 Are you free at three?");
		AWAIT("chatMessage", "messageCore.text=Are you free at three?");
		STEP("click chatMessage[messageCore.text~free]/optionsMenu",
		     "clicked chatMessage[messageCore.text~free]/optionsMenu");
		STEP("click replyEntry", "clicked replyEntry");
		STEP("type messageSender/textField Yes, three works.", "typed messageSender/textField");
		STEP("key messageSender/textField Return", "pressed messageSender/textField");
		AWAIT("chatMessage", "messageCore.text=Yes, three works.");
		AWAIT("chatMessage[messageCore.text~works]/replyHeader");
		AWAIT("chatMessage[messageCore.text~works]/deliveryIcon", "imageSource~/check.svg");

		STEP("click chatMessage[messageCore.text~free]/reactionButton",
		     "clicked chatMessage[messageCore.text~free]/reactionButton");
		STEP("click reactionChoice", "clicked reactionChoice");
		AWAIT("chatMessage[messageCore.text~free]/reactionsPill");

		STEP("click chatMessage[messageCore.text~works]/optionsMenu",
		     "clicked chatMessage[messageCore.text~works]/optionsMenu");
		STEP("click editEntry", "clicked editEntry");
		AWAIT("messageSender/textField", "text=Yes, three works.");
		STEP("key messageSender/textField Ctrl+End", "pressed messageSender/textField");
		STEP("type messageSender/textField  See you then.", "typed messageSender/textField");
		AWAIT("messageSender/textField", "text=Yes, three works. See you then.");
		STEP("key messageSender/textField Return", "pressed messageSender/textField");
		AWAIT("chatMessage", "messageCore.isEdited=true");
		AWAIT("chatMessage", "messageCore.text=Yes, three works. See you then.");
		AWAIT("chatMessage[messageCore.text~then]/editedLabel");

		STEP("sim read 1001", "sim read 1001");
		AWAIT("chatMessage[messageCore.text~then]/deliveryIcon", "imageSource~/checks.svg");
		QVERIFY(!shot("sip-chat", "chatView").isNull());
		STEP("click endCallButton", "clicked endCallButton");
		STEP("await-gone connectedCallButtons", "gone connectedCallButtons");
	}

	// The Social tab: a conversation of each platform. On Facebook a reaction on the customer's
	// photo and a reply with a photo of the user's, which she answers; the reply forwarded to
	// Instagram and sent from there, where the answer is then hidden; TikTok read as it shows; the
	// rest read in bulk from the list. The tab's count follows each read.
	void socialInbox() {
		FakeSocialInbox &inbox = mSocial->inbox();
		const auto idOf = [&inbox](const QString &thread, const QString &text) {
			for (const QJsonValue &message : inbox.history(thread))
				if (message.toObject().value("text").toString().contains(text))
					return message.toObject().value("id").toString();
			return QString();
		};
		// The other party's answer to the reply, once the fake has it, and the thread reloaded; the
		// user stays on it until the service has it read, as the tab's later counts leave it out.
		const auto answered = [this, &inbox](const QString &thread, const QString &text) {
			QTRY_COMPARE_WITH_TIMEOUT(inbox.history(thread).last().toObject().value("direction").toString(), "inbound",
			                          waitLimit(DriverStepTimeout));
			STEP("click socialConversationMenu", "clicked socialConversationMenu");
			STEP("click actionMenuEntry-refresh", "clicked actionMenuEntry-refresh");
			AWAIT("socialMessageText", "text~" + text);
			QTRY_COMPARE_WITH_TIMEOUT(inbox.thread(thread).value("unreadCount").toInt(), 0, waitLimit(10000));
		};
		const QString picture = mRoot.filePath("lemon-cake.png");
		const QByteArray bytes = FakeDemoMedia::png(FakeDemoMedia::Scene::Cake);
		QFile file(picture);
		QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
		file.close();

		STEP("click tabEntry3", "clicked tabEntry3");
		AWAIT("socialThread-fb-sophie");
		AWAIT("tabEntry3", "unread=7");
		STEP("click socialThread-fb-sophie", "clicked socialThread-fb-sophie");
		AWAIT("socialConversationTitle", "text=Sophie Martin");
		AWAIT("socialMessageText", "text~top tier be lemon");
		// Her two new messages are read as they show.
		AWAIT("tabEntry3", "unread=5");

		const QString cake = "socialMessage-" + idOf("fb-sophie", "Something like this?");
		AWAIT(cake + "/socialInlinePhoto");
		STEP("click " + cake + "/socialReact", "clicked " + cake + "/socialReact");
		AWAIT("tovik7EmojiNotice", "text=React with any emoji.");
		STEP("click tovik7Emoji-*", "clicked tovik7Emoji-*");
		AWAIT(cake + "/socialOwnReaction");
		QVERIFY(!shot("social").isNull());

		STEP("type socialComposer Lemon it is, with the writing on top.", "typed socialComposer");
		STEP("click socialAttach", "clicked socialAttach");
		STEP("pick " + picture, "picked " + picture);
		AWAIT("socialAttachmentName", "text=lemon-cake.png");
		STEP("click socialSend", "clicked socialSend");
		AWAIT("socialMessageText", "text~Lemon it is, with the writing on top.");
		AWAIT("socialMessage-" + idOf("fb-sophie", "Lemon it is") + "/socialInlinePhoto");
		QCOMPARE(inbox.files.value("fb-sophie/" + idOf("fb-sophie", "Lemon it is") + "/0").bytes, bytes);
		answered("fb-sophie", "Perfect, thank you so much!");
		if (QTest::currentTestFailed()) return;
		QVERIFY(!shot("social-reply").isNull());

		// The reply with its photo, forwarded to Instagram: the draft is prepared there and sent.
		const QString reply = "socialMessage-" + idOf("fb-sophie", "Lemon it is");
		STEP("click " + reply + "/socialMessageOptions", "clicked " + reply + "/socialMessageOptions");
		STEP("click actionMenuEntry-forward", "clicked actionMenuEntry-forward");
		STEP("type socialForwardSearch Lea", "typed socialForwardSearch");
		AWAIT("socialForwardChoice", "displayText=Lea Rossi · Instagram");
		STEP("click socialForwardPrepare", "clicked socialForwardPrepare");
		AWAIT("socialConversationTitle", "text=Lea Rossi");
		AWAIT("socialComposer", "text~Forwarded message:");
		AWAIT("socialAttachmentName", "text~.png");
		// Lea's unread question was read on opening.
		AWAIT("tabEntry3", "unread=4");
		STEP("click socialSend", "clicked socialSend");
		AWAIT("socialMessageText", "text~Forwarded message:");
		QCOMPARE(inbox.files.value("ig-lea/" + idOf("ig-lea", "Forwarded message:") + "/0").bytes, bytes);
		answered("ig-lea", "Wonderful, see you on Sunday!");
		if (QTest::currentTestFailed()) return;

		// Her answer hidden for the user: gone from the thread, and the service knows it.
		const QString hidden = idOf("ig-lea", "Wonderful, see you on Sunday!");
		STEP("click socialMessage-" + hidden + "/socialMessageOptions",
		     "clicked socialMessage-" + hidden + "/socialMessageOptions");
		STEP("click actionMenuEntry-delete", "clicked actionMenuEntry-delete");
		STEP("click socialConfirmDelete", "clicked socialConfirmDelete");
		STEP("await-gone socialMessage-" + hidden, "gone socialMessage-" + hidden);
		QVERIFY(inbox.hiddenMessages.value("ig-lea").contains(hidden));

		STEP("click socialThread-tt-cookie", "clicked socialThread-tt-cookie");
		AWAIT("socialConversationTitle", "text=Cookie Crumbs");
		AWAIT("socialMessageText", "text~next Tuesday morning");
		AWAIT("tabEntry3", "unread=1");

		// Marco's video and Jamie's conversation, read from the list at once.
		STEP("click conversationSelectMode", "clicked conversationSelectMode");
		STEP("click socialThread-ig-marco", "clicked socialThread-ig-marco");
		STEP("click socialThread-tt-jamie", "clicked socialThread-tt-jamie");
		STEP("click conversationMarkRead", "clicked conversationMarkRead");
		AWAIT("tabEntry3", "unread=0");
		QCOMPARE(inbox.thread("ig-marco").value("unread").toBool(), false);
		STEP("await-gone socialThreadCheck", "gone socialThreadCheck");
		QVERIFY(!shot("social-list").isNull());
		STEP("click tabEntry0", "clicked tabEntry0");
	}

	// Live chat: the waiting visitors count on the tab; Sofia's conversation taken, with where she
	// is and what she uses and a teammate's private note; a reply from a template with a picture,
	// which she reads; her typing, then her answer; handed to Maya, who leaves a note; resolved and
	// reopened; away and back; the help center's desktop notifications turned off (the restart
	// finds them so).
	void liveChat() {
		// The user's template library on the CRM.
		const QString templates = FakeTovik7Account::apiPath("mobile/messaging/templates");
		const QString content = "We ship the Standing Desk Pro to Portugal within 5 working days.";
		mServer->on("GET", templates, mAccount->authorized([content](const FakeRequest &) {
			const QJsonObject row{{"id", "t-shipping"}, {"title", "Shipping to Europe"}, {"preview", content}};
			return FakeReply::envelope(
			    QJsonObject{{"templates", QJsonArray{row}},
			                {"permissions", QJsonObject{}},
			                {"pagination", QJsonObject{{"page", 1}, {"limit", 20}, {"total", 1}}}});
		}));
		mServer->on("GET", templates + "/t-shipping", mAccount->authorized([content](const FakeRequest &) {
			return FakeReply::envelope(QJsonObject{{"template", QJsonObject{{"id", "t-shipping"},
			                                                                {"title", "Shipping to Europe"},
			                                                                {"content", content},
			                                                                {"revision", "1"}}}});
		}));
		const QString photo = mRoot.filePath("desk-photo.png");
		QImage picture(320, 240, QImage::Format_RGB32);
		picture.fill(QColor("#C89B6D"));
		QVERIFY(picture.save(photo, "PNG"));
		QFile photoFile(photo);
		QVERIFY(photoFile.open(QIODevice::ReadOnly));
		const QByteArray photoBytes = photoFile.readAll();
		const auto sofia = [this] {
			for (const QJsonValue &entry : mLiveChat->live().conversations)
				if (entry.toObject().value("name") == QJsonValue("Sofia Martins")) return entry.toObject();
			return QJsonObject();
		};
		const QString sofiaId = sofia().value("id").toString();

		const int unread = mLiveChat->unread();
		STEP("click tabEntry4", "clicked tabEntry4");
		AWAIT("liveChatPage");
		AWAIT("livechatPresence", "text=Available on this device");
		AWAIT("tabEntry4", "unread=" + QString::number(unread));
		STEP("click livechatThreadName text=Sofia Martins", "clicked livechatThreadName");
		AWAIT("livechatTitle", "text=Sofia Martins");
		AWAIT("livechatContext", "text~Lisbon");
		AWAIT("livechatSender", "text=Private note · Omar Haddad");
		// Seen: her two messages are read, on the service and on the tab.
		AWAIT("tabEntry4", "unread=" + QString::number(unread - 2));
		QCOMPARE(sofia().value("unreadCount").toInt(), 0);
		STEP("click livechatVisitorDetailsButton", "clicked livechatVisitorDetailsButton");
		AWAIT("livechatDetailValue", "text=https://shop.acme.example/checkout");
		AWAIT("livechatDetailValue", "text=Chrome 124");
		QVERIFY(!shot("live-chat-visitor").isNull());
		STEP("click livechatDetailsClose", "clicked livechatDetailsClose");
		STEP("await-gone livechatVisitorDetails", "gone livechatVisitorDetails");

		// Taken: assigned to the user.
		STEP("click livechatTransfer", "clicked livechatTransfer");
		STEP("click livechatAssignee", "clicked livechatAssignee");
		STEP("click livechatChoiceEntry text~" + mAccount->name, "clicked livechatChoiceEntry");
		STEP("click livechatTransferConfirm", "clicked livechatTransferConfirm");
		AWAIT("livechatAssigneeName", "text=" + mAccount->name);
		QCOMPARE(sofia().value("assignee_id"), mAccount->userId);

		// A reply from a template, with a picture.
		STEP("click livechatOpenTemplates", "clicked livechatOpenTemplates");
		STEP("click tovik7TemplateRow-0/tovik7TemplateUse", "clicked tovik7TemplateRow-0/tovik7TemplateUse");
		AWAIT("livechatComposer", "text=" + content);
		// The visitor's page says the agent is typing.
		QTRY_VERIFY_WITH_TIMEOUT(mLiveChat->live().agentTyping.contains(sofiaId), waitLimit(DriverStepTimeout));
		STEP("click livechatAttach", "clicked livechatAttach");
		STEP("pick " + photo, "picked " + photo);
		AWAIT("livechatAttachmentFile", "text=desk-photo.png");
		STEP("click livechatSend", "clicked livechatSend");
		AWAIT("livechatMessageText", "text=" + content);
		AWAIT("livechatComposer", "text=");
		const QJsonObject reply = mLiveChat->live().sent.begin().value();
		const QJsonObject attachment = reply.value("attachments").toArray().first().toObject();
		QCOMPARE(attachment.value("mime").toString(), "image/png");
		QCOMPARE(mLiveChat->live().files.value(attachment.value("data_url").toString().section('/', -1)), photoBytes);
		AWAIT("livechatPhoto");

		// She reads it, types, and answers.
		AWAIT("livechatTyping");
		AWAIT("livechatReceipt", "text=Read");
		QVERIFY(!shot("live-chat-typing").isNull());
		AWAIT("livechatMessageText", "text=" + mLiveChat->answersOf(sofiaId).first());
		STEP("await-gone livechatTyping", "gone livechatTyping");

		// Handed to a teammate, who says so in a private note.
		STEP("click livechatTransfer", "clicked livechatTransfer");
		STEP("click livechatAssignee", "clicked livechatAssignee");
		STEP("click livechatChoiceEntry text~Maya Chen", "clicked livechatChoiceEntry");
		STEP("click livechatTransferConfirm", "clicked livechatTransferConfirm");
		AWAIT("livechatAssigneeName", "text=Maya Chen");
		AWAIT("livechatMessageText", "text~take it from here");
		QVERIFY(!shot("live-chat").isNull());

		STEP("click livechatResolve", "clicked livechatResolve");
		AWAIT("livechatResolve", "label=Reopen conversation");
		AWAIT("livechatResolvedBadge");
		QCOMPARE(sofia().value("status").toString(), "resolved");
		STEP("click livechatResolve", "clicked livechatResolve");
		AWAIT("livechatResolve", "label=Resolve conversation");
		STEP("await-gone livechatResolvedBadge", "gone livechatResolvedBadge");
		QCOMPARE(sofia().value("status").toString(), "open");

		STEP("click livechatAway", "clicked livechatAway");
		AWAIT("livechatPresence", "text=Away on this device");
		AWAIT("livechatAway", "text=Go available");
		STEP("click livechatAway", "clicked livechatAway");
		AWAIT("livechatPresence", "text=Available on this device");

		// No desktop notifications for the help center's visitors.
		STEP("click livechatPreferencesButton", "clicked livechatPreferencesButton");
		STEP("click livechatPrefSite", "clicked livechatPrefSite");
		STEP("click livechatChoiceEntry text=Acme Help Center", "clicked livechatChoiceEntry");
		AWAIT("livechatPushPref", "checked=true");
		STEP("click livechatPushPref", "clicked livechatPushPref");
		AWAIT("livechatPushPref", "checked=false");
		QVERIFY(!shot("live-chat-preferences").isNull());
		STEP("click livechatPrefSave", "clicked livechatPrefSave");
		STEP("await-gone livechatPreferences", "gone livechatPreferences");
		const QJsonObject help{{"siteId", FakeDemoLiveChat::HelpId}, {"push", false}, {"email", true}};
		QTRY_VERIFY_WITH_TIMEOUT(mLiveChat->live().preferences.contains(help), waitLimit(DriverStepTimeout));
	}

	// The Assistant tab, opened for the first time: the past conversations listed (the voice one
	// with its unread reply), AI sharing allowed when the first question asks for it, and the
	// answer: text with a link, a chart, the weekly report, a workflow plan and a proposed setting.
	void assistantAsk() {
		STEP("click assistantEntry", "clicked assistantEntry");
		AWAIT("supervisorComposer", "enabled=true");
		AWAIT("assistantConsentNotice");
		const QString voiceConversation = mDemoAssistant->conversationId(0);
		AWAIT("supervisorConversation-" + voiceConversation + "/supervisorConversationChannel",
		      "text=Voice conversation");
		AWAIT("supervisorConversation-" + voiceConversation + "/supervisorConversationUnread");
		AWAIT("assistantEntry", "unread=1");
		AWAIT("supervisorConversation-" + mDemoAssistant->conversationId(3) + "/supervisorConversationTitle",
		      "text=Welcome text for new customers");

		const QString question = "How did the front desk do last week?";
		STEP("type supervisorComposer " + question, "typed supervisorComposer");
		STEP("click supervisorSend", "clicked supervisorSend");
		// Nothing goes to the AI before sharing is allowed.
		AWAIT("supervisorSharing");
		AWAIT("supervisorConsent", "text=Allow AI sharing");
		QVERIFY(!shot("assistant-sharing").isNull());
		QCOMPARE(mAssistant->bodies("chat").size(), 0);
		STEP("click supervisorConsent", "clicked supervisorConsent");
		STEP("await-gone supervisorSharing", "gone supervisorSharing");
		STEP("await-gone assistantConsentNotice", "gone assistantConsentNotice");
		AWAIT("supervisorComposer", "text=" + question);
		STEP("click supervisorSend", "clicked supervisorSend");

		QTRY_COMPARE_WITH_TIMEOUT(mAssistant->bodies("chat").size(), 1, waitLimit(DriverStepTimeout));
		mAsked = mAssistant->bodies("chat").first().value("conversationId").toString();
		mReply = lastMessage(mAsked, "assistant");
		const QString reply = mReply.value("id").toString();
		AWAIT("assistantRichText-" + reply, "text~184 of 201");
		AWAIT("supervisorComposer", "text=");
		// The link into the web application, the two attachments, the plan and the card.
		AWAIT("assistantMediaTitle", "text=Business hours");
		const QString chart = attachmentOf(mReply, "image/").value("id").toString();
		const QString report = attachmentOf(mReply, "application/pdf").value("id").toString();
		AWAIT("assistantMedia-" + chart + "/assistantInlineImage", "progress=1");
		AWAIT("assistantMedia-" + report + "/assistantMediaTitle", "text=weekly-calls-report.pdf");
		AWAIT("supervisorWorkflow-" + reply + "/supervisorWorkflowDraft");
		const QString action = mReply.value("metadata").toObject().value("actionIds").toArray().first().toString();
		AWAIT("supervisorAction-" + action);
		// Listed once the service knows the conversation, titled by the question.
		AWAIT("supervisorConversation-" + mAsked + "/supervisorConversationTitle", "text~How did the front desk");
		QVERIFY(!shot("assistant-reply").isNull());
	}

	// The reply's chart, previewed large; its report saved where the user chose.
	void assistantReplyFiles() {
		const QString chart = attachmentOf(mReply, "image/").value("id").toString();
		const QString report = attachmentOf(mReply, "application/pdf").value("id").toString();
		QVERIFY(!chart.isEmpty() && !report.isEmpty());
		STEP("click assistantMedia-" + chart + "/assistantInlineImage",
		     "clicked assistantMedia-" + chart + "/assistantInlineImage");
		AWAIT("assistantMediaPreview");
		AWAIT("assistantFullImage", "progress=1");
		QVERIFY(!shot("assistant-preview").isNull());
		STEP("click assistantCloseMedia", "clicked assistantCloseMedia");
		STEP("await-gone assistantMediaPreview", "gone assistantMediaPreview");

		const QString saved = mRoot.filePath("weekly-calls-report.pdf");
		STEP("click assistantMedia-" + report + "/assistantSaveFile",
		     "clicked assistantMedia-" + report + "/assistantSaveFile");
		STEP("pick " + saved, "picked " + saved);
		const auto content = [&saved] {
			QFile file(saved);
			return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
		};
		QTRY_COMPARE_WITH_TIMEOUT(content(), mDemoAssistant->lastReport(), waitLimit(DriverStepTimeout));
		QVERIFY(content().startsWith("%PDF-1.4"));
	}

	// A file of the user's, with a caption: uploaded in parts to the store, verified, attached to
	// the conversation, and answered.
	void assistantAttachment() {
		const QString path = mRoot.filePath("q3-plan.txt");
		QFile plan(path);
		QVERIFY(plan.open(QIODevice::WriteOnly));
		const QByteArray content = "Q3 plan\n- Front desk opens at 8:30\n- Overflow to sales on Mondays\n";
		plan.write(content);
		plan.close();

		STEP("click assistantAttachMenu", "clicked assistantAttachMenu");
		STEP("click assistantAttachMenuPopup/assistantChooseFile",
		     "clicked assistantAttachMenuPopup/assistantChooseFile");
		STEP("pick " + path, "picked " + path);
		AWAIT("assistantAttachmentName", "text=q3-plan.txt");
		AWAIT("assistantAttachmentDetail", "text~selected");
		STEP("type supervisorComposer Does this plan fit the numbers?", "typed supervisorComposer");
		STEP("click supervisorSend", "clicked supervisorSend");
		STEP("await-gone assistantAttachmentRow", "gone assistantAttachmentRow");

		QTRY_VERIFY_WITH_TIMEOUT(!mAssistant->transportBodies("attach").isEmpty(), waitLimit(DriverStepTimeout));
		const QString upload = mAssistant->transportBodies("attach").last().value("id").toString();
		QCOMPARE(mAssistantStore->object(upload), content);
		QCOMPARE(mAssistant->uploads.value(upload).text.toString(), "Does this plan fit the numbers?");
		const QJsonObject answer = lastMessage(mAsked, "assistant");
		AWAIT("assistantRichText-" + answer.value("id").toString(), "text~q3-plan.txt");
		AWAIT("assistantMedia-" + upload + "/assistantMediaTitle", "text=q3-plan.txt");
		AWAIT("supervisorComposer", "text=");
		QVERIFY(!shot("assistant-attachment").isNull());
	}

	// The proposed setting reviewed and applied: the service takes the version reviewed, and the
	// card and the conversation say it is done.
	void assistantActionCard() {
		const QString action = mReply.value("metadata").toObject().value("actionIds").toArray().first().toString();
		STEP("click supervisorAction-" + action, "clicked supervisorAction-" + action);
		AWAIT("supervisorActionDialog");
		AWAIT("supervisorActionTitle", "text=" + QString(FakeDemoAssistant::SettingTitle));
		AWAIT("supervisorActionField1", "text=Monday to Friday: 8:30 – 17:30");
		AWAIT("supervisorActionStatus", "text=Waiting for your approval");
		QVERIFY(!shot("assistant-action").isNull());
		STEP("click supervisorApplyAction", "clicked supervisorApplyAction");
		AWAIT("supervisorActionStatus", "text=Applied");
		AWAIT("supervisorApplyAction", "enabled=false");
		QCOMPARE(mAssistant->actions.value(action).value("state").toString(), "APPLIED");
		STEP("click supervisorActionClose", "clicked supervisorActionClose");
		STEP("await-gone supervisorActionDialog", "gone supervisorActionDialog");
		const QJsonObject applied = lastMessage(mAsked, "assistant");
		AWAIT("assistantRichText-" + applied.value("id").toString(), "text~now opens at 8:30");
	}

	// The workflow plan handed to the CRM's web builder: its window shows the web application.
	void assistantWorkflowHandoff() {
		const QString reply = mReply.value("id").toString();
		AWAIT("supervisorWorkflow-" + reply, "visible=true");
		// The plan is handed off only while no reply is being made.
		STEP("await-gone assistantWorkRing", "gone assistantWorkRing");
		STEP("click supervisorWorkflow-" + reply + "/supervisorWorkflowDraft",
		     "clicked supervisorWorkflow-" + reply + "/supervisorWorkflowDraft");
		// The builder's engine asks the web application for its dashboard through the service's
		// proxy; a build without the engine says so instead.
		if (!QTest::qWaitFor([this] { return mServer->count("GET", "/app/dashboard") > 0; }, waitLimit(60000)))
			AWAIT("supervisorError", "text=The builder window is not available in this build.");
		else
			QTest::qWait(2000); // drawn
		const QString file = mRoot.filePath("assistant-builder.png");
		STEP("shot-screen " + file, "shot saved " + file);
		const QString shotDir = qEnvironmentVariable("ORVELLE_SHOT_DIR");
		if (!shotDir.isEmpty()) QFile::copy(file, QDir(shotDir).filePath("e2e-assistant-builder.png"));
	}

	// A reply reported as incorrect, with details: the service takes it and the page says so.
	void assistantReport() {
		const QString reply = mReply.value("id").toString();
		STEP("click supervisorMessageActions-" + reply, "clicked supervisorMessageActions-" + reply);
		STEP("click supervisorMessageMenu-" + reply + "/actionMenuEntry-report",
		     "clicked supervisorMessageMenu-" + reply + "/actionMenuEntry-report");
		AWAIT("supervisorReportDialog");
		AWAIT("supervisorReportPreview", "text~Here is what I found");
		STEP("type supervisorReportDetails The missed-call count looks too low.", "typed supervisorReportDetails");
		QVERIFY(!shot("assistant-report").isNull());
		STEP("click supervisorReportSend", "clicked supervisorReportSend");
		AWAIT("supervisorError", "text=Report received.");
		QCOMPARE(mAssistant->reports.size(), 1);
		QCOMPARE(mAssistant->reports.first().messageId, reply);
		QCOMPARE(mAssistant->reports.first().reason, "incorrect");
		QCOMPARE(mAssistant->reports.first().details, "The missed-call count looks too low.");
	}

	// An old conversation deleted from the list: gone from it, and not listed again.
	void assistantDeleteConversation() {
		const QString old = mDemoAssistant->conversationId(3);
		STEP("click supervisorConversation-" + old, "clicked supervisorConversation-" + old);
		AWAIT("supervisorTitle", "text=Welcome text for new customers");
		STEP("click supervisorDeleteConversation", "clicked supervisorDeleteConversation");
		AWAIT("supervisorDeletion");
		QVERIFY(!shot("assistant-delete").isNull());
		STEP("click supervisorDeletionConfirm", "clicked supervisorDeletionConfirm");
		STEP("await-gone supervisorConversation-" + old, "gone supervisorConversation-" + old);
		QVERIFY(mAssistant->deletedConversations.contains(old));
		// Searched for: not listed again.
		STEP("type supervisorSearch Welcome", "typed supervisorSearch");
		STEP("key supervisorSearch Return", "pressed supervisorSearch");
		AWAIT("supervisorHistoryEmpty", "text=No matching conversations");
		QCOMPARE(mAssistant->bodies("history").last().value("query").toString(), "Welcome");
		QVERIFY(!shot("assistant-deleted").isNull());
		for (int i = 0; i < 7; ++i)
			STEP("key supervisorSearch Backspace", "pressed supervisorSearch");
		AWAIT("supervisorSearch", "text=");
		STEP("key supervisorSearch Return", "pressed supervisorSearch");
		AWAIT("supervisorConversation-" + mAsked);
		STEP("await-gone supervisorConversation-" + old, "gone supervisorConversation-" + old);
		STEP("click supervisorConversation-" + mAsked, "clicked supervisorConversation-" + mAsked);
		AWAIT("supervisorTitle", "text~How did the front desk");
	}

	// One spoken exchange: voice started, the test's question spoken into the microphone, the
	// Assistant's spoken answer heard out, voice ended; the turn shows in the conversation.
	void assistantLiveVoice() {
		const QString question = mRoot.filePath("question.wav");
		QVERIFY(writeQuestion(question));
		STEP("click supervisorVoiceMode", "clicked supervisorVoiceMode");
		AWAIT("supervisorVoicePanel");
		STEP("click supervisorVoiceButton", "clicked supervisorVoiceButton");
		AWAIT("supervisorVoiceStatus", "text=listening");
		QCOMPARE(mVoice->authenticates, 1);
		QCOMPARE(mVoice->conversationId, mAsked);
		STEP("speak " + question, "speaking " + question);
		AWAIT("supervisorVoiceStatus", "text=speaking");
		QVERIFY(!shot("assistant-voice").isNull());
		const QString heard = QString("sound heard %1").arg(FakeDemoAssistant::spokenAnswer().size());
		QVERIFY2(program().waitForLine(heard, waitLimit(DriverStepTimeout)), qPrintable(program().log().right(4000)));
		AWAIT("supervisorVoiceStatus", "text=listening");
		QVERIFY(mVoice->audioFrames > 50);
		STEP("click supervisorEndVoice", "clicked supervisorEndVoice");
		AWAIT("supervisorVoiceStatus", "text=Tap to connect");
		QTRY_COMPARE_WITH_TIMEOUT(mVoice->stops, 1, waitLimit(DriverStepTimeout));
		STEP("click supervisorVoiceChat", "clicked supervisorVoiceChat");
		const QJsonObject answer = lastMessage(mAsked, "assistant");
		AWAIT("assistantRichText-" + answer.value("id").toString(), "text~Nothing urgent");
		QVERIFY(!shot("assistant-voice-turn").isNull());
	}

	// The agent runner: AI Integration finds the stand-in programs on the program's search path and
	// checks them (Claude Code signed in, Codex not). An owner message waits for the runner while it
	// is off: the service's announcement starts nothing. Switched on, the runner holds the workspace
	// pass and the service announces the message again: one bounded run of Claude Code (answering on
	// the page) takes it through the service's tools and answers it in the Assistant conversation,
	// and a message the owner writes meanwhile is answered by the same run. A message announced once
	// that run has ended starts another. Switched off, the pass ends on the service.
	void agentRunner() {
		STEP("click tovik7Settings", "clicked tovik7Settings");
		AWAIT("settingsPage");
		STEP("click family_Tovik7AssistantSettingsLayout", "clicked family_Tovik7AssistantSettingsLayout");
		AWAIT("tovik7AiStatus_claude", "text=Connected");
		AWAIT("tovik7AiButton_claude", "text=Open");
		AWAIT("tovik7AiStatus_codex", "text=Not connected");
		AWAIT("tovik7AiButton_codex", "text=Sign in");
		AWAIT("tovik7AiSignInHint_codex", "text~ChatGPT subscription");
		STEP("click tovik7AiDetails_claude", "clicked tovik7AiDetails_claude");
		AWAIT("tovik7AiLocation_claude", "text=Claude Code 2.1.3 at " + mRunner->bin() + "/claude");
		// Each program checked once: version, sign-in, connections.
		QCOMPARE(mRunner->records("version").size(), 2);
		QCOMPARE(mRunner->records("status").size(), 2);
		QCOMPARE(mRunner->records("list").size(), 2);

		mRunner->waiting = [this] { return mAgentWaiting; };
		mRunner->answered = [this](const FakeAgentTools::Message &message, const QString &text) {
			mAgentWaiting.removeIf([&message](const FakeAgentTools::Message &m) { return m.id == message.id; });
			mAgentAnswers.append({message.text, text});
		};
		const auto answer = [](const QString &text) {
			return QPair<QString, QString>(text, FakeDemoRunner::answerTo("claude", text));
		};

		// Off, the program answers the announcement and starts nothing.
		const QString question = "Which invoices are overdue this week?";
		mAgentWaiting = {{"m-agent-1", "c-agent", question}};
		AWAIT("tovik7AssistantEnabled", "checked=false");
		mRunner->announce();
		QTRY_COMPARE_WITH_TIMEOUT(mRunner->readiness.size(), 1, waitLimit(DriverStepTimeout));
		QCOMPARE(mRunner->readiness.first().value("enabled"), false);
		QCOMPARE(mRunner->readiness.first().value("answering"), false);
		QCOMPARE(mAccount->passDevices.size(), 0);

		STEP("click tovik7AssistantEnabled", "clicked tovik7AssistantEnabled");
		AWAIT("tovik7AssistantStatus", "text=Claude CLI: answering");
		// The owner asks again while the run thinks.
		const QString meanwhile = "And which of them are more than 30 days late?";
		mAgentWaiting.append({"m-agent-2", "c-agent", meanwhile});
		AWAIT("tovik7AiStatus_claude", "text=Connected · answering your chat");
		AWAIT("tovik7AssistantStopRun", "text=Stop this run");
		QCOMPARE(mAccount->passDevices.size(), 1);
		QVERIFY(mRunner->announced() >= 2);
		QVERIFY(!shot("ai-integration-answering").isNull());
		AWAIT("tovik7AssistantStatus", "text=Claude CLI: connected");
		AWAIT("tovik7AssistantDetail", "text~Last answered at ");
		QCOMPARE(mAgentAnswers, (QList<QPair<QString, QString>>{answer(question), answer(meanwhile)}));
		const QJsonObject ready{
		    {"version", 1}, {"enabled", true}, {"cli", "claude"}, {"ready", true}, {"answering", true}};
		// Announced again while the run went on, the program said the same.
		QVERIFY(mRunner->readiness.size() >= 2);
		for (const QJsonObject &said : mRunner->readiness.mid(1))
			QCOMPARE(said, ready);
		// One run, non-interactive and confined to the service's tools, the pass only in its
		// environment: take and answer both messages, two empty takes, then stop.
		QList<QJsonObject> runs = mRunner->records("run");
		QCOMPARE(runs.size(), 1);
		const QJsonObject run = runs.first();
		QCOMPARE(run.value("argv").toArray().first().toString(), "-p");
		QVERIFY(run.value("stdinAtEnd").toBool());
		QCOMPARE(run.value("attempts").toArray(), QJsonArray());
		QVERIFY(!run.value("passSha256").toString().isEmpty());
		QVERIFY(!QJsonDocument(run).toJson().contains(mAccount->passToken.toUtf8()));
		QCOMPARE(run.value("server").toString(), "tovik7app");
		const QString take = "crm-app-chat-take", reply = "crm-app-chat-reply";
		QCOMPARE(run.value("tools").toArray(), (QJsonArray{take, reply, take, reply, take, take, take}));
		QVERIFY(mAgentWaiting.isEmpty());
		QVERIFY(!shot("ai-integration").isNull());

		// Announced at once: a second run answers it.
		const QString later = "Please draft a reminder for the oldest one.";
		mAgentWaiting = {{"m-agent-3", "c-agent", later}};
		mRunner->announce();
		QTRY_COMPARE_WITH_TIMEOUT(mAgentAnswers.size(), 3, waitLimit(DriverStepTimeout));
		QCOMPARE(mAgentAnswers.last(), answer(later));
		AWAIT("tovik7AssistantStatus", "text=Claude CLI: connected");
		runs = mRunner->records("run");
		QCOMPARE(runs.size(), 2);
		QCOMPARE(runs.last().value("taken").toString(), later);

		STEP("click tovik7AssistantEnabled", "clicked tovik7AssistantEnabled");
		AWAIT("tovik7AssistantEnabled", "checked=false");
		QTRY_VERIFY_WITH_TIMEOUT(mAccount->passDevices.isEmpty(), waitLimit(DriverStepTimeout));
		mRunner->waiting = {};
		mRunner->answered = {};
	}

	// A meeting with Grace Hopper tomorrow, on the meetings page of the running program: no window
	// of the program offers that page (it is shown in a window of its own); listed under
	// tomorrow's date, and exported as an iCalendar file that a calendar reads back.
	void meetings() {
		const QDate tomorrow = QDate::currentDate().addDays(1);
		STEP("show-page MeetingPage", "page shown MeetingPage");
		// Loaded: today's entry is chosen, as the page does once its list is there.
		AWAIT("meetingRow0", "isSelected=true");
		AWAIT("newMeetingButton");
		STEP("click newMeetingButton", "clicked newMeetingButton");
		AWAIT("createConf");
		STEP("type titleInput Launch review", "typed titleInput");
		AWAIT("titleInput", "text=Launch review");
		STEP("click dayBox", "clicked dayBox");
		STEP("click focusDay date~" + tomorrow.toString(Qt::ISODate) + "T", "clicked focusDay");
		AWAIT("dayBox/contentText", "text~ " + QString::number(tomorrow.day()) + ",");
		STEP("click addParticipantsButton", "clicked addParticipantsButton");
		AWAIT("addParticipants");
		STEP("type participantSearchBar/textField Grace", "typed participantSearchBar/textField");
		// Her row once the search shows it, the part typed in bold.
		STEP("click participantList/displayNameText text~Hopper", "clicked participantList/displayNameText");
		AWAIT("addParticipants/selectedCount", "text~1");
		STEP("click applyButton", "clicked applyButton");
		AWAIT("formParticipantRow0/participantName", "text~Grace Hopper");
		STEP("click createButton", "clicked createButton");
		STEP("await-gone createConf", "gone createConf");
		AWAIT("listLayout");

		AWAIT("meetingRow*[core.subject~Launch]/dayNumber", "text=" + QString::number(tomorrow.day()));
		STEP("click meetingRow*[core.subject~Launch]/cardMouseArea",
		     "clicked meetingRow*[core.subject~Launch]/cardMouseArea");
		AWAIT("meetingDetail/subject", "text=Launch review");
		AWAIT("meetingDetail/participantName", "text~Grace Hopper");
		QVERIFY(!shot("meetings", "meetingDetail").isNull());

		// Written into the program's data folder.
		const auto written = [this] {
			QDirIterator files(mRoot.filePath("tovik7"), {"conference.ics"}, QDir::Files, QDirIterator::Subdirectories);
			return files.hasNext() ? files.next() : QString();
		};
		QVERIFY(written().isEmpty());
		STEP("click exportButton", "clicked exportButton");
		QTRY_VERIFY_WITH_TIMEOUT(!written().isEmpty() && QFileInfo(written()).size() > 0, waitLimit(DriverStepTimeout));
		QFile ics(written());
		QVERIFY(ics.open(QIODevice::ReadOnly));
		// Long lines come folded: read as a calendar reads them, joined again.
		const QString text = QString::fromUtf8(ics.readAll().replace("\r\n ", ""));
		QVERIFY2(text.contains("\r\nSUMMARY:Launch review\r\n"), qPrintable(text));
		const QRegularExpressionMatch start = QRegularExpression("\r\nDTSTART:(\\d{8}T\\d{6})Z\r\n").match(text);
		QVERIFY2(start.hasMatch(), qPrintable(text));
		QDateTime startTime = QDateTime::fromString(start.captured(1), "yyyyMMdd'T'HHmmss");
		startTime.setTimeSpec(Qt::UTC);
		QCOMPARE(startTime.toLocalTime().date(), tomorrow);
		QVERIFY2(text.contains(QRegularExpression("\r\nATTENDEE;[^\r\n]*:sip:grace@" +
		                                          QRegularExpression::escape(mAccount->sipDomain) + "\r\n")),
		         qPrintable(text));
	}

	// A ringtone of the user's own and a call setting, saved; quit and started again: the session
	// comes back from the keychain without a password, the settings, the history and the contact
	// are still there.
	void restartRestoresTheSession() {
		const QString ringtone = mRoot.filePath("day-ring.wav");
		QVERIFY(writeWav(ringtone));
		STEP("click tovik7Settings", "clicked tovik7Settings");
		AWAIT("settingsPage");
		STEP("click family_CallSettingsLayout", "clicked family_CallSettingsLayout");
		AWAIT("ringtoneSetting/chooseButton");
		STEP("click ringtoneSetting/chooseButton", "clicked ringtoneSetting/chooseButton");
		STEP("pick " + ringtone, "picked " + ringtone);
		AWAIT("ringtoneSetting/messageLine", "text~Ringtone selected.");
		AWAIT("ringtoneSetting/selectedItemText", "text=day-ring.wav (custom)");
		AWAIT("autoAnswerSwitch/switch", "checked=false");
		STEP("click autoAnswerSwitch/switch", "clicked autoAnswerSwitch/switch");
		AWAIT("autoAnswerSwitch/switch", "checked=true");
		STEP("click saveButton", "clicked saveButton");
		// Saved: the line no longer asks for a save.
		AWAIT("ringtoneSetting/messageLine", "text~Pick a ringtone");
		QVERIFY(!shot("settings").isNull());

		QCOMPARE(restart(), 0);
		if (QTest::currentTestFailed()) return;
		AWAIT("mainPage");
		AWAIT("statusLine", "text=Calls: Registered   ·   Messages: Connected");
		QCOMPARE(mServer->count("POST", "/v1/mobile/login"), 2);
		AWAIT("historyRow0/historyName", party("1001"));
		AWAIT("historyRow1/historyName", "text=Grace Hopper");
		AWAIT("historyRow2/historyName", party("omar"));
		AWAIT("historyRow3/historyName", party("omar"));
		AWAIT("historyRow4/historyName", party("1001"));
		QVERIFY(!shot("restored").isNull());
		STEP("click contactsLink", "clicked contactsLink");
		AWAIT("contactList/displayNameText", "text=Grace Hopper");
		STEP("click tovik7Settings", "clicked tovik7Settings");
		STEP("click family_CallSettingsLayout", "clicked family_CallSettingsLayout");
		AWAIT("ringtoneSetting/selectedItemText", "text=day-ring.wav (custom)");
		AWAIT("autoAnswerSwitch/switch", "checked=true");
		// The help center's notification choice of the live chat stretch.
		STEP("click tabEntry4", "clicked tabEntry4");
		STEP("click livechatPreferencesButton", "clicked livechatPreferencesButton");
		STEP("click livechatPrefSite", "clicked livechatPrefSite");
		STEP("click livechatChoiceEntry text=Acme Help Center", "clicked livechatChoiceEntry");
		AWAIT("livechatPushPref", "checked=false");
		AWAIT("livechatEmailPref", "checked=true");
		STEP("click livechatPrefCancel", "clicked livechatPrefCancel");
		STEP("await-gone livechatPreferences", "gone livechatPreferences");
	}

	// Signed out, a fresh page: password mode, empty fields, "keep me signed in" ticked; started
	// again, the program has no session left to restore.
	void signOut() {
		STEP("click tovik7SignOut", "clicked tovik7SignOut");
		AWAIT("tovik7LoginPage");
		AWAIT("tovik7Email", "text=");
		AWAIT("tovik7RememberLogin", "checked=true");
		AWAIT("tovik7Password", "text=");
		QVERIFY(!shot("signed-out").isNull());

		QCOMPARE(restart(), 0);
		if (QTest::currentTestFailed()) return;
		AWAIT("tovik7LoginPage");
		AWAIT("tovik7SignIn", "text=Sign in");
		AWAIT("tovik7Email", "text=");
		QCOMPARE(mServer->count("POST", "/v1/mobile/login"), 2);
	}
};

ORVELLE_TEST(EndToEndTest)
#include "EndToEndTest.moc"
