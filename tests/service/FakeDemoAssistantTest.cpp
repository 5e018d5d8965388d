#include "FakeDemoAssistant.h"
#include "ChatServiceFixture.h"
#include "FakeAssistant.h"
#include "FakeAssistantStore.h"
#include "FakeAudioBackend.h"
#include "FakeVoiceServer.h"
#include "TestRegistry.h"

#include "service/OrvelleSupervisor.h"
#include "service/OrvelleSupervisorTransfer.h"
#include "service/OrvelleSupervisorVoice.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

using namespace orvelle::test;

// The demo's Assistant as the program meets it: what it serves passes the client's own checks
// (the past conversations listed, a reply with its two attachments, a plan the page shows and a
// card that can be applied), and a question left for the owner's agent is announced on the
// messaging channel and answered later, as the service does.
class FakeDemoAssistantTest : public QObject {
	Q_OBJECT
	ChatServiceFixture mChat;
	std::unique_ptr<FakeAssistant> mAssistant;
	std::unique_ptr<FakeAssistantStore> mStore;
	std::unique_ptr<FakeVoiceServer> mVoice;
	std::unique_ptr<FakeDemoAssistant> mDemo;

	OrvelleSupervisor *supervisor() const {
		return qobject_cast<OrvelleSupervisor *>(mChat.mService->getSupervisor());
	}
	// Connected, the Assistant open and shared with the AI.
	void open() {
		supervisor()->setIntervals(20, 40, 3600000);
		supervisor()->setApplicationState(Qt::ApplicationActive);
		mChat.connectChat();
		QTRY_VERIFY2_WITH_TIMEOUT(supervisor()->isLoaded(), qPrintable(supervisor()->getError()), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(supervisor()->property("conversationReady").toBool(), waitLimit(5000));
		supervisor()->allowAI(true);
		QTRY_VERIFY_WITH_TIMEOUT(supervisor()->hasConsent(), waitLimit(5000));
		supervisor()->setVisible(true);
	}
	void ask(const QString &question) {
		supervisor()->setDraft(question);
		supervisor()->send();
	}
	// The reply is in and the sent turn stored: the client stays busy while it stores it and
	// takes no voice or decision until then.
	bool replied() const {
		return !supervisor()->pending() && !supervisor()->isBusy() && lastRow().value("role") == QVariant("assistant");
	}
	QVariantMap lastRow() const {
		const QList<QVariant> rows = supervisor()->messageList()->rows();
		return rows.isEmpty() ? QVariantMap() : rows.last().toMap();
	}

private slots:
	void init() {
		mChat.startFixture();
		mAssistant = std::make_unique<FakeAssistant>(*mChat.mServer, *mChat.mAccount);
		mStore = std::make_unique<FakeAssistantStore>(*mChat.mServer, *mAssistant);
		mVoice = std::make_unique<FakeVoiceServer>(*mChat.mServer, *mAssistant);
		mDemo = std::make_unique<FakeDemoAssistant>(*mAssistant, *mStore, *mVoice);
	}
	void cleanup() {
		mChat.mService.reset();
		mDemo.reset();
		mVoice.reset();
		mStore.reset();
		mAssistant.reset();
		mChat.stopFixture();
	}

	void questionAndCard() {
		open();
		QTRY_COMPARE_WITH_TIMEOUT(supervisor()->getConversations().size(), FakeDemoAssistant::ConversationCount,
		                          waitLimit(5000));
		QCOMPARE(supervisor()->getConversations().first().toMap().value("channel").toString(), "voice");
		QTRY_COMPARE_WITH_TIMEOUT(supervisor()->getUnread(), 1, waitLimit(5000));

		ask("How did the front desk do last week?");
		QTRY_VERIFY_WITH_TIMEOUT(replied(), waitLimit(5000));
		const QVariantMap reply = lastRow();
		QVERIFY(reply.value("text").toString().contains("184 of 201"));
		const QVariantList attachments = reply.value("attachments").toList();
		QCOMPARE(attachments.size(), 2);
		QCOMPARE(attachments.at(0).toMap().value("mime").toString(), "image/png");
		QCOMPARE(attachments.at(0).toMap().value("size").toDouble(), double(mDemo->lastChart().size()));
		QCOMPARE(attachments.at(1).toMap().value("mime").toString(), "application/pdf");
		QVERIFY(mDemo->lastReport().startsWith("%PDF-1.4") && mDemo->lastReport().endsWith("%%EOF\n"));
		QCOMPARE(QImage::fromData(mDemo->lastChart()).size(), QSize(640, 360));
		// The chart previews from the store, through the service's signed link.
		OrvelleSupervisorTransfer *transfer = supervisor()->transfer();
		transfer->previewFile(attachments.at(0).toMap());
		QTRY_VERIFY2_WITH_TIMEOUT(
		    transfer->property("previews").toMap().contains(attachments.at(0).toMap().value("id").toString()),
		    qPrintable(transfer->property("mediaError").toString()), waitLimit(5000));
		QFile chart(QUrl(transfer->property("previews").toMap().first().toString()).toLocalFile());
		QVERIFY(chart.open(QIODevice::ReadOnly));
		QCOMPARE(chart.readAll(), mDemo->lastChart());
		// A plan the page shows, with both hand-offs.
		const QVariantMap plan = reply.value("workflow").toMap();
		QCOMPARE(plan.value("version").toInt(), 1);
		QVERIFY(plan.value("canBuild").toBool() && plan.value("canPrepareAgent").toBool());
		QCOMPARE(plan.value("steps").toList().size(), 4);
		const QString link = supervisor()
		                         ->formatReply(reply.value("text").toString())
		                         .value("links")
		                         .toList()
		                         .first()
		                         .toMap()
		                         .value("url")
		                         .toString();
		QCOMPARE(link, "https://app.tovik7.example/app/settings/business-hours");

		// The card: reviewed, applied, confirmed in the conversation.
		const QVariantList actions = reply.value("actions").toList();
		QCOMPARE(actions.size(), 1);
		const QString action = actions.first().toString();
		QSignalSpy ready(supervisor(), &OrvelleSupervisor::actionReady);
		supervisor()->action(action);
		QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, waitLimit(5000));
		const QVariantMap card = ready.first().first().toMap();
		QCOMPARE(card.value("title").toString(), FakeDemoAssistant::SettingTitle);
		QVERIFY(card.value("canApply").toBool());
		// Applying waits for no reply: the poll rests, the last read is in.
		supervisor()->setIntervals(20, 3600000, 3600000);
		QTRY_VERIFY_WITH_TIMEOUT(!supervisor()->isReading(), waitLimit(5000));
		supervisor()->approveAction(action, card.value("digest").toString());
		QCOMPARE(supervisor()->getError(), "");
		QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, waitLimit(5000));
		QCOMPARE(ready.last().first().toMap().value("state").toString(), "APPLIED");
		QCOMPARE(ready.last().first().toMap().value("statusText").toString(), "Applied");
		QTRY_VERIFY_WITH_TIMEOUT(
		    lastRow().value("text").toString().startsWith("Applied: the front desk now opens at 8:30"),
		    waitLimit(5000));
		QCOMPARE(supervisor()->getError(), "");
	}

	// Spoken to: about a second of voice and a pause get the spoken answer, and the turn is
	// stored in the conversation the ticket was asked for, which the client reads again.
	void voiceQuestion() {
		auto audio = std::make_shared<FakeAudioBackend>();
		supervisor()->setAudioBackend(audio);
		open();
		// What the service lists once the conversation has its first turn.
		ask("Good morning.");
		QTRY_VERIFY_WITH_TIMEOUT(replied(), waitLimit(5000));
		// Voice starts while no read is on its way: the poll rests.
		supervisor()->setIntervals(20, 3600000, 3600000);
		QTRY_VERIFY_WITH_TIMEOUT(!supervisor()->isReading(), waitLimit(5000));
		supervisor()->startVoice();
		QCOMPARE(supervisor()->getError(), "");
		OrvelleSupervisorVoice *voice = supervisor()->voice();
		QTRY_COMPARE_WITH_TIMEOUT(voice->getPhase(), "listening", waitLimit(5000));
		QCOMPARE(mVoice->conversationId, supervisor()->getConversationId());

		QByteArray tone(640, '\0'), silence(640, '\0');
		for (int i = 0; i < 320; ++i)
			qToLittleEndian(qint16(i % 2 ? 8000 : -8000), tone.data() + 2 * i);
		for (int i = 0; i < 30; ++i)
			QVERIFY(audio->feed(tone));
		QTRY_COMPARE_WITH_TIMEOUT(mVoice->audioFrames, 30, waitLimit(5000));
		QCOMPARE(audio->chunks.size(), 0); // still speaking: no answer yet
		for (int i = 0; i < 20; ++i)
			QVERIFY(audio->feed(silence));
		QTRY_COMPARE_WITH_TIMEOUT(voice->getPhase(), "speaking", waitLimit(5000));
		QCOMPARE(audio->chunks, QList<QByteArray>{FakeDemoAssistant::spokenAnswer()});
		audio->complete();
		QTRY_COMPARE_WITH_TIMEOUT(voice->getPhase(), "listening", waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(lastRow().value("text").toString().left(15), "Nothing urgent:", waitLimit(5000));
		supervisor()->stopVoice();
		QTRY_COMPARE_WITH_TIMEOUT(mVoice->stops, 1, waitLimit(5000));
	}

	// A question left for the owner's own agent: the service acknowledges it, announces it on the
	// messaging channel (the client answers with its runner's readiness), and the conversation
	// waits until the agent's answer is stored.
	void questionForTheAgent() {
		mDemo->agentAnswers = true;
		mDemo->chat = mChat.mChat.get();
		open();
		const int frames = int(mChat.mChat->frames().size());
		ask("Summarise my open tickets.");
		QTRY_COMPARE_WITH_TIMEOUT(mDemo->announced, QStringList{"assistant-wanted-1"}, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(mChat.mChat->frames().size(), frames + 1, waitLimit(5000));
		QVERIFY(mChat.mChat->frames().last().startsWith(R"({"id":"assistant-wanted-1","jsonrpc":"2.0","result":{)"));
		QTRY_VERIFY_WITH_TIMEOUT(supervisor()->pending() && supervisor()->getWorkPhase() == u"thinking",
		                         waitLimit(5000));
		QVERIFY(lastRow().value("text").toString().contains("working on this"));

		const QString conversation = supervisor()->getConversationId();
		QVERIFY(mAssistant->waiting.contains(conversation));
		mAssistant->answerWaiting(conversation, "Three tickets are open; the oldest is from Monday.");
		QTRY_VERIFY_WITH_TIMEOUT(!supervisor()->pending(), waitLimit(5000));
		QCOMPARE(lastRow().value("text").toString(), "Three tickets are open; the oldest is from Monday.");
	}
};

ORVELLE_TEST(FakeDemoAssistantTest)
#include "FakeDemoAssistantTest.moc"
