// The demo's website live chat on the fake service: two websites of the demo company, visitors
// waiting with what their browser reported (page, place, browser), one conversation already
// assigned to the user, others with teammates of the demo team or resolved, enough of them for a
// second page, and histories with private notes and attachments both ways. A visitor answers
// the user's reply: they read it, type a while, then write; a teammate handed a conversation
// leaves a private note. Everything else is FakeLiveChat's: what the user writes is kept.
#pragma once

#include "FakeLiveChat.h"

#include <QHash>
#include <QObject>
#include <QTimer>

namespace orvelle::test {

class FakeDemoLiveChat : public QObject {
	Q_OBJECT
public:
	struct Timing {
		// After the user's reply: the visitor has read it, starts typing, then answers.
		int readAfterMs = 1500;
		int typingAfterMs = 2500;
		int answerAfterMs = 9000;
		// After a conversation went to a teammate: their private note.
		int noteAfterMs = 3000;
		// The visitor types on past answerAfterMs until the agent's page has fetched the conversation
		// while she typed (at most a minute, its poll's longest back-off): a test that waits for the
		// typing line then sees it however late a loaded machine polls.
		bool answerOnceTypingShown = false;
	};

	FakeDemoLiveChat(FakeTovik7Server &server, FakeTovik7Account &account, Timing timing);
	FakeDemoLiveChat(FakeTovik7Server &server, FakeTovik7Account &account)
	    : FakeDemoLiveChat(server, account, Timing()) {
	}

	FakeLiveChat &live() {
		return mLive;
	}
	// Unread visitor messages over all conversations.
	int unread() const;
	int waiting() const;
	int conversationCount() const {
		return int(mLive.conversations.size());
	}

	// The websites.
	static constexpr char StoreId[] = "7c1f2b9e-3d4a-4e8b-9f21-5a6b7c8d9e01";
	static constexpr char HelpId[] = "7c1f2b9e-3d4a-4e8b-9f21-5a6b7c8d9e02";
	// What a visitor writes after the user's reply, in turn (then thanks).
	QStringList answersOf(const QString &conversation) const {
		return mAnswers.value(conversation);
	}

private:
	struct Visitor;
	void makeSites();
	void makeConversations();
	void makeArchive(int count);
	QJsonObject record(const Visitor &visitor, const QString &id, const QString &site, int minutesAgo) const;
	void replyFrom(const QString &conversation, const QString &direction, const QString &author, const QString &text,
	               int minutesAgo, const QJsonArray &attachments = {}, bool privateNote = false);
	void onWritten(const QString &operation, const QString &conversation, const QJsonObject &body);
	void answer(const QString &conversation, int turn);
	void answerOnceShown(const QString &conversation, int turn, qint64 waitingSince);
	QString agentName(qint64 id, const QString &site) const;
	static QByteArray picture(int kind);
	static QByteArray invoice();

	FakeLiveChat mLive;
	FakeTovik7Account &mAccount;
	const Timing mTiming;
	QHash<QString, QStringList> mAnswers;
	// Per conversation: the user's replies so far, so that only the last of a burst is answered.
	QHash<QString, int> mTurns;
	QHash<QString, int> mAnswered;
	// Per conversation: when the visitor last began to type (ms since the epoch).
	QHash<QString, qint64> mTypingSince;
	int mSerial = 0;
};

} // namespace orvelle::test
