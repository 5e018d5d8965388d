// The demo's social inbox on the fake service: a bakery's Facebook page, Instagram and TikTok
// accounts with six conversations of the last weeks (text, photos, a video, reactions, quoted
// replies, one history long enough to page through, a few unread messages). The people answer a
// reply a few seconds later. Everything the user does (read marks, replies with photos,
// reactions, hiding, deletion, mute) is kept by the inbox, so the page stays true to it.
#pragma once

#include "FakeSocialInbox.h"

#include <QObject>

namespace orvelle::test {

class FakeDemoSocial : public QObject {
	Q_OBJECT
public:
	struct Timing {
		// Between the user's reply and the other party's answer.
		int answerAfterMs = 4000;
	};

	FakeDemoSocial(FakeTovik7Server &server, FakeTovik7Account &account, Timing timing);
	FakeDemoSocial(FakeTovik7Server &server, FakeTovik7Account &account) : FakeDemoSocial(server, account, Timing()) {
	}

	FakeSocialInbox &inbox() {
		return mInbox;
	}
	int conversationCount() const {
		return int(mInbox.threads.size());
	}
	// Unread messages over every conversation, as the Social tab counts them.
	int unread() const;

private:
	struct Line {
		// Minutes before the demo starts.
		int minutesAgo;
		bool inbound;
		QString text;
		// The name of a picture or video of FakeDemoMedia's that comes with it.
		QString file = {};
		// Further fields of the message (reactions).
		QJsonObject extra = {};
	};
	// The thread and its lines, oldest first; the first readLines of them read.
	void addThread(const QJsonObject &thread, const QList<Line> &lines, int readLines);
	void answer(const QString &threadId);

	FakeSocialInbox mInbox;
	const Timing mTiming;
	QHash<QString, int> mAnswers;
};

} // namespace orvelle::test
