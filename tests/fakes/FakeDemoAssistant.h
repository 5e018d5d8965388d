// The demo's Assistant: believable data on the fake Assistant, its object store and its voice
// stream. The demo user owns the account; four conversations of the past days are listed (one a
// voice conversation, one with an unread reply and a settings change already applied). A
// question gets a reply that names a chart (a PNG attachment), the weekly report (a PDF
// attachment), a link into the web application, a workflow plan and a proposed setting to review
// and apply; an attached file gets an answer of its own; reports are taken. Live voice answers a
// spoken question (a second or so of voice, then a pause) with a short spoken answer, and the
// turn is stored in the conversation. With agentAnswers set, questions wait for the owner's own
// agent instead, announced on the messaging channel as the service does.
#pragma once

#include "FakeAssistant.h"

#include <QObject>

namespace orvelle::test {

class FakeAssistantStore;
class FakeBuilderWebApp;
class FakeChatServer;
class FakeVoiceServer;

class FakeDemoAssistant : public QObject {
	Q_OBJECT
public:
	FakeDemoAssistant(FakeAssistant &assistant, FakeAssistantStore &store, FakeVoiceServer &voice,
	                  QObject *parent = nullptr);

	// The conversations listed at start, newest first.
	static constexpr int ConversationCount = 4;
	QString conversationId(int index) const;
	// The title of the proposed setting every reply carries, and what its card shows.
	static constexpr char SettingTitle[] = "Front desk hours";

	// The chart and the report of the latest reply, as the store serves them.
	QByteArray lastChart() const {
		return mLastChart;
	}
	QByteArray lastReport() const {
		return mLastReport;
	}
	// The spoken answer of live voice (24 kHz mono samples).
	static QByteArray spokenAnswer();
	// The web application the builder window shows: its review takes the latest plan.
	FakeBuilderWebApp *builder = nullptr;
	// Questions wait for the owner's agent; each is announced on chat as "assistantWanted".
	bool agentAnswers = false;
	FakeChatServer *chat = nullptr;
	// Requests "assistantWanted" sent, by their ids.
	QStringList announced;
	// Leaves question for the owner's agent in a new conversation of that title, as the chat does
	// while agentAnswers: acknowledged, waiting (answerWaiting answers it), announced on chat.
	// Returns the conversation's id.
	QString askAgent(const QString &title, const QString &question);

	// The bytes of the demo's chart (PNG) and of a one-page PDF with these lines.
	static QByteArray chart(const QList<int> &bars);
	static QByteArray pdf(const QStringList &lines);

private:
	void seed();
	QJsonObject richReply(const QString &question);
	QJsonObject attachmentAnswer(const QJsonObject &message);
	void actionApplied(const QString &id);
	void heard(const QByteArray &pcm);
	void answerVoice();
	QString serve(const QByteArray &bytes, const QByteArray &type);
	QString newAction();

	FakeAssistant &mAssistant;
	FakeAssistantStore &mStore;
	FakeVoiceServer &mVoice;
	QStringList mConversations;
	QByteArray mLastChart;
	QByteArray mLastReport;
	int mReplies = 0;
	// Live voice: frames of voice heard, then frames of silence after them.
	int mVoiced = 0;
	int mQuiet = 0;
	bool mAnswered = false;
};

} // namespace orvelle::test
