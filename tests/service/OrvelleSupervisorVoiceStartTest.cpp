#include "TestRegistry.h"
#include "VoiceFixture.h"

#include "service/OrvelleSupervisorTransfer.h"

#include "WaitLimit.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using orvelle::test::waitLimit;

using namespace voice_test;

namespace {
const char CallOrFile[] = "End your phone call or finish the selected file before starting voice.";
const char NoMicrophone[] = "Allow microphone access in your sound settings before starting voice.";
const char CouldNotConnect[] = "Voice could not connect. Tap the microphone to try again.";

QJsonObject owner() {
	return {
	    {"enabled", true}, {"ownerOnly", true}, {"supervisorAuth", "mobile_owner"}, {"userId", 42}, {"tenantId", 42}};
}
} // namespace

// The controller's side of live voice and voice notes: when they may start, the permission and
// the ticket with their stale answers, a phone call that takes the microphone, and a voice note
// handed to the attachment transfer.
class OrvelleSupervisorVoiceStartTest : public QObject {
	Q_OBJECT
	struct Sent {
		QString path;
		QJsonObject body;
		OrvelleSupervisor::RequestDone done;
	};
	std::unique_ptr<VoiceService> mService;
	std::unique_ptr<QTemporaryDir> mDir;
	std::unique_ptr<OrvelleSupervisor> mSupervisor;
	QList<Sent> mSent;
	QHash<QString, QByteArray> mKeychain;
	QList<QJsonObject> mTicketRequests;
	QList<OrvelleSupervisor::TicketDone> mHeldTickets;
	bool mHoldTickets = false;
	int mTicketStatus = 200;

	OrvelleSupervisor &supervisor() {
		return *mSupervisor;
	}
	OrvelleSupervisorVoice &voice() {
		return *mSupervisor->voice();
	}
	OrvelleVoiceRecording &recording() {
		return *mSupervisor->recording();
	}
	bool answer(const QString &path, int status, const QJsonObject &data) {
		for (int i = 0; i < mSent.size(); ++i)
			if (mSent.at(i).path == path) {
				const Sent request = mSent.takeAt(i);
				if (request.done) request.done(status, data);
				return true;
			}
		return false;
	}
	// Opened with AI sharing allowed, on a conversation ready for requests, with the page shown and
	// the transfer bound to a service that takes WAV files.
	void open() {
		supervisor().context(
		    QUrl(Base), "42", true,
		    [this](const QString &path, const QJsonObject &body, bool, OrvelleSupervisor::RequestDone done) {
			    mSent.append({path, body, std::move(done)});
		    },
		    [this](const QString &key, std::function<void(bool, const QByteArray &)> done) {
			    done(true, mKeychain.value(key));
		    },
		    [this](const QString &key, const QByteArray &data, std::function<void(bool)> done) {
			    if (data.isEmpty())
				    mKeychain.remove(key);
			    else
				    mKeychain.insert(key, data);
			    done(true);
		    });
		const QString conversation = "6e1c1a2b-3c4d-4e5f-8a6b-7c8d9e0f1a2b";
		mKeychain.insert(supervisor().storageKey(), QJsonDocument(QJsonObject{{"version", 2},
		                                                                      {"conversationId", conversation},
		                                                                      {"messages", QJsonArray()},
		                                                                      {"consent", "orvelle-supervisor-1"}})
		                                                .toJson(QJsonDocument::Compact));
		QVERIFY(answer("identity", 200, owner()));
		QVERIFY(answer("supervisor", 200, {{"enabled", true}}));
		QVERIFY(supervisor().isLoaded());
		QVERIFY(supervisor().hasConsent());
		// The list and the conversation's read that the opening started.
		QVERIFY(answer("history", 200, {{"items", QJsonArray()}}));
		QVERIFY(answer("history", 200, {{"id", conversation}, {"messages", QJsonArray()}}));
		supervisor().setVisible(true);
		// The conversation is ready: the transfer binds and asks what the service takes.
		supervisor().setProperty("conversationReady", true);
		QJsonObject capabilities = orvelle::test::FakeAssistant::defaultCapabilities();
		QVERIFY(answer("transport", 200, capabilities));
		QTRY_VERIFY_WITH_TIMEOUT(supervisor().transfer()->hasAudioRecording(), waitLimit(5000));
		// Shown, the page reads the conversation again.
		answerReads();
	}
	void startVoice() {
		supervisor().startVoice();
	}
	// The conversation's reads asked so far (on showing, after a voice session) come back empty.
	void answerReads() {
		while (answer("history", 200, {{"id", supervisor().getConversationId()}, {"messages", QJsonArray()}})) {
		}
	}

private slots:
	void init() {
		mService = std::make_unique<VoiceService>();
		mDir = std::make_unique<QTemporaryDir>();
		mSupervisor = std::make_unique<OrvelleSupervisor>();
		mSent.clear();
		mKeychain.clear();
		mTicketRequests.clear();
		mHeldTickets.clear();
		mHoldTickets = false;
		mTicketStatus = 200;
		supervisor().setMediaFolder(mDir->filePath("assistant-media"));
		supervisor().setAudioBackend(mService->audio);
		supervisor().setApplicationState(Qt::ApplicationActive);
		supervisor().setVoiceTicketProvider([this](const QJsonObject &body, OrvelleSupervisor::TicketDone done) {
			mTicketRequests << body;
			if (mHoldTickets) {
				mHeldTickets << std::move(done);
				return;
			}
			done(mTicketStatus, mService->assistant.issueVoiceTicket(body.value("conversationId").toString()),
			     mService->account.accessToken());
		});
		mService->audio->format = {48000, 1};
		open();
	}
	void cleanup() {
		mSupervisor.reset();
		mService.reset();
		mDir.reset();
	}

	// The main road, and a phone call that ends it: "stop" goes out and the socket closes.
	void callEndsVoice() {
		QSignalSpy changed(&supervisor(), &OrvelleSupervisor::changed);
		startVoice();
		QCOMPARE(mTicketRequests.size(), 1);
		const QJsonObject request = mTicketRequests.first();
		QCOMPARE(request.value("conversationId").toString(), supervisor().getConversationId());
		QCOMPARE(request.value("locale").toString(), "en-US");
		QVERIFY(QUuid::fromString(request.value("requestId").toString()).version() == QUuid::Random);
		QVERIFY(!supervisor().property("voiceStarting").toBool());
		QCOMPARE(voice().getPhase(), "connecting");
		QTRY_COMPARE_WITH_TIMEOUT(voice().getPhase(), "listening", waitLimit(5000));
		mService->stream.audio(samples(2400));
		QTRY_COMPARE_WITH_TIMEOUT(voice().getPhase(), "speaking", waitLimit(5000));

		changed.clear();
		supervisor().setCallActive(true);
		QCOMPARE(voice().getPhase(), "idle");
		QVERIFY(voice().getError().isEmpty());
		QVERIFY(changed.count() >= 1);
		QCOMPARE(mService->audio->alive, 0);
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.closeCodes, QList<int>{1000}, waitLimit(5000));
		QCOMPARE(mService->stream.stops, 1);
		// While the call runs, voice is refused with a reason.
		answerReads();
		startVoice();
		QCOMPARE(supervisor().getError(), CallOrFile);
		supervisor().setCallActive(false);
		QCOMPARE(supervisor().getError(), CallOrFile);
		QCOMPARE(mTicketRequests.size(), 1);
	}

	// Live voice holds the conversation from its start to its end, and every announced change says
	// so: the offer of a new conversation never shows in between, and comes back when the service
	// ends the session.
	void voiceHoldsTheConversation() {
		QList<bool> offers; // canStartConversation at each announced change
		QObject watcher;
		connect(&supervisor(), &OrvelleSupervisor::changed, &watcher,
		        [this, &offers] { offers << supervisor().canStartConversation(); });
		QVERIFY(supervisor().canStartConversation());
		startVoice();
		QTRY_COMPARE_WITH_TIMEOUT(voice().getPhase(), "listening", waitLimit(5000));
		QVERIFY(!offers.isEmpty());
		QVERIFY(!offers.contains(true));
		QVERIFY(!supervisor().canStartConversation());

		const QString conversation = supervisor().getConversationId();
		supervisor().newConversation();
		QCOMPARE(supervisor().getConversationId(), conversation);
		supervisor().openConversation("6e1c1a2b-3c4d-4e5f-8a6b-7c8d9e0f1a2c");
		QCOMPARE(supervisor().getError(),
		         "Live voice is on in this conversation. End it before changing conversations.");
		QCOMPARE(supervisor().getConversationId(), conversation);

		offers.clear();
		mService->stream.send("closed", {{"code", "voice_session_complete"}});
		QTRY_COMPARE_WITH_TIMEOUT(voice().getPhase(), "idle", waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!offers.isEmpty() && offers.last(), waitLimit(5000));
		QVERIFY(supervisor().getError().isEmpty());
	}

	void refusals_data() {
		QTest::addColumn<QString>("cause");
		QTest::addColumn<QString>("error");
		QTest::addColumn<int>("tickets");
		QTest::newRow("page hidden") << "hidden" << CallOrFile << 0;
		QTest::newRow("no ticket function") << "provider" << CallOrFile << 0;
		QTest::newRow("phone call") << "call" << CallOrFile << 0;
		QTest::newRow("microphone refused") << "microphone" << NoMicrophone << 0;
		QTest::newRow("prompt says no") << "prompt" << NoMicrophone << 0;
		QTest::newRow("ticket refused") << "403" << CouldNotConnect << 1;
		QTest::newRow("ticket without success") << "502" << CouldNotConnect << 1;
	}
	// A session that may not start opens no socket and leaves voiceStarting false.
	void refusals() {
		QFETCH(QString, cause);
		QFETCH(QString, error);
		QFETCH(int, tickets);
		if (cause == u"hidden") supervisor().setVisible(false);
		if (cause == u"provider") supervisor().setVoiceTicketProvider({});
		if (cause == u"call") supervisor().setCallActive(true);
		if (cause == u"microphone") mService->audio->status = OrvelleAudioBackend::Refused;
		if (cause == u"prompt") mService->audio->status = OrvelleAudioBackend::Undetermined;
		if (cause.toInt()) mTicketStatus = cause.toInt();
		startVoice();
		if (cause == u"prompt") {
			QVERIFY(supervisor().property("voiceStarting").toBool());
			mService->audio->answer(false);
		}
		QTRY_COMPARE_WITH_TIMEOUT(supervisor().getError(), error, waitLimit(5000));
		QCOMPARE(supervisor().getErrorSource(), OrvelleSupervisor::General);
		QVERIFY(!supervisor().property("voiceStarting").toBool());
		QCOMPARE(mTicketRequests.size(), tickets);
		QCOMPARE(voice().getPhase(), "idle");
		QCOMPARE(mService->streamRequests(), 0);
	}

	// A second start while the first waits is refused by the busy gate.
	void twice() {
		mHoldTickets = true;
		startVoice();
		QVERIFY(supervisor().property("voiceStarting").toBool());
		startVoice();
		QCOMPARE(supervisor().getError(), "Check the previous reply before sending another request.");
		QCOMPARE(mTicketRequests.size(), 1);
	}

	// Answers that come after stopVoice change nothing: no ticket is asked, no socket opens.
	void stopBeforeAnswers() {
		mService->audio->status = OrvelleAudioBackend::Undetermined;
		startVoice();
		supervisor().stopVoice();
		QVERIFY(!supervisor().property("voiceStarting").toBool());
		mService->audio->answer(true);
		QTest::qWait(20);
		QVERIFY(mTicketRequests.isEmpty());

		mService->audio->status = OrvelleAudioBackend::Granted;
		mHoldTickets = true;
		startVoice();
		QCOMPARE(mTicketRequests.size(), 1);
		supervisor().stopVoice();
		mHeldTickets.takeFirst()(200, mService->assistant.issueVoiceTicket(), mService->account.accessToken());
		QTest::qWait(50);
		QCOMPARE(voice().getPhase(), "idle");
		QCOMPARE(mService->streamRequests(), 0);
		QVERIFY(supervisor().getError().isEmpty());
	}

	void backgroundWhileConnecting() {
		mService->stream.readyOnAuthenticate = false;
		startVoice();
		QTRY_COMPARE_WITH_TIMEOUT(mService->stream.authenticates, 1, waitLimit(5000));
		supervisor().setApplicationState(Qt::ApplicationInactive);
		QCOMPARE(voice().getPhase(), "idle");
		QCOMPARE(voice().getError(), "Voice stopped while Orvelle was in the background.");
	}

	// Voice and voice notes keep out of each other's way.
	void oneAtATime() {
		supervisor().startRecording();
		QCOMPARE(recording().getState(), "recording");
		startVoice();
		QVERIFY(mTicketRequests.isEmpty());
		QVERIFY(supervisor().getError().isEmpty());
		recording().cancel();

		startVoice();
		QTRY_COMPARE_WITH_TIMEOUT(voice().getPhase(), "listening", waitLimit(5000));
		supervisor().startRecording();
		QCOMPARE(recording().getState(), "idle");
	}

	// A call finishes a voice note and keeps it; attached, it moves to the transfer's own copy and
	// the recorder's file goes.
	void voiceNote() {
		supervisor().startRecording();
		QCOMPARE(recording().getState(), "recording");
		const QString folder =
		    QDir(mDir->filePath("assistant-media")).filePath(supervisor().storageKey() + "/recordings");
		QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
		for (int i = 0; i < 10; ++i)
			QVERIFY(mService->audio->feed(samples(960, 2000)));
		QCoreApplication::processEvents();
		supervisor().setCallActive(true);
		QCOMPARE(recording().getState(), "ready");
		const QString file = recording().getFile().toLocalFile();
		QVERIFY(QFile::exists(file));

		supervisor().attachRecording();
		QTRY_VERIFY_WITH_TIMEOUT(supervisor().transfer()->isSelected(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(recording().getState(), "idle", waitLimit(5000));
		QVERIFY(!QFile::exists(file));
		QCOMPARE(supervisor().transfer()->property("name").toString(), QFileInfo(file).fileName());
		// A file in the transfer: no new note, no voice.
		supervisor().setCallActive(false);
		supervisor().startRecording();
		QCOMPARE(recording().getState(), "idle");
		startVoice();
		QCOMPARE(supervisor().getError(), CallOrFile);
	}

	// No note while the service does not take WAV files.
	void noteNeedsWav() {
		supervisor().transfer()->setProperty("audioRecording", false);
		supervisor().startRecording();
		QCOMPARE(recording().getState(), "idle");
		QVERIFY(recording().getError().isEmpty());
		QCOMPARE(mService->audio->made, 0);
	}
};

ORVELLE_TEST(OrvelleSupervisorVoiceStartTest)
#include "OrvelleSupervisorVoiceStartTest.moc"
