// The agent runner in the demo and in the user's day: the stand-in agent programs (the test
// build's fake_agent_cli, never a real agent) where the program looks for them, and the service's
// side of a run. The service announces a message that waits for the owner's own agent on the
// messaging channel ("assistantWanted", under a numeric id) and keeps the readiness the program
// answers; the stand-in takes the message through the service's MCP tools (FakeAgentTools) and
// answers it. When a device takes a pass while messages wait (a runner came back), they are
// announced again.
//
// The stand-ins: Claude Code, signed in with a subscription, and Codex, installed but not signed
// in (its sign-in, run in a terminal, signs it in). Both answer after thinkMs.
#pragma once

#include "FakeAgentTools.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <functional>

namespace orvelle::test {

class FakeAssistant;
class FakeChatServer;

class FakeDemoRunner : public QObject {
	Q_OBJECT
public:
	struct Timing {
		int thinkMs = 4000;      // a run's time before it takes the message
		int reannounceMs = 1500; // after a pass is issued, before waiting messages are announced again
	};

	// agentProgram: the stand-in's file; folder: where the stand-ins go (made when missing).
	FakeDemoRunner(FakeTovik7Server &server, FakeTovik7Account &account, FakeChatServer &chat,
	               const QString &agentProgram, const QString &folder, Timing timing);
	FakeDemoRunner(FakeTovik7Server &server, FakeTovik7Account &account, FakeChatServer &chat,
	               const QString &agentProgram, const QString &folder)
	    : FakeDemoRunner(server, account, chat, agentProgram, folder, Timing()) {
	}

	// The folder that holds "claude" and "codex", to put first on the program's search path;
	// empty when they could not be put there.
	QString bin() const {
		return mBin;
	}
	// The stand-ins' record of their calls with that command ("version", "status", "list",
	// "signIn", "run"…; all when empty), oldest first.
	QList<QJsonObject> records(const QString &command = {}) const;
	FakeAgentTools &tools() {
		return mTools;
	}

	// The messages that wait for the agent, and where its answers go.
	std::function<QList<FakeAgentTools::Message>()> waiting;
	std::function<void(const FakeAgentTools::Message &message, const QString &text)> answered;
	// The Assistant's messages that wait for the agent are the ones it takes, and its answers land
	// in their conversations (FakeAssistant::answerWaiting).
	void answerFor(FakeAssistant &assistant);
	// Announces that messages wait; the readiness the program answers each announcement with
	// joins readiness.
	void announce();
	QList<QJsonObject> readiness;
	int announced() const {
		return mAnnounced;
	}

	// The answer a stand-in of that kind gives to text.
	static QString answerTo(const QString &kind, const QString &text);
	// Limits the program's runs to minutes: its settings under configHome (XDG_CONFIG_HOME).
	static bool limitRuns(const QString &configHome, int minutes);

private:
	static bool install(const QString &agentProgram, const QString &file, const QJsonObject &answers);

	FakeTovik7Account &mAccount;
	FakeChatServer &mChat;
	FakeAgentTools mTools;
	Timing mTiming;
	QString mBin;
	QTimer mReannounce;
	int mAnnounced = 0;
	// The ids of the announcements, numbers after this base.
	static constexpr int FirstId = 9000;
};

} // namespace orvelle::test
