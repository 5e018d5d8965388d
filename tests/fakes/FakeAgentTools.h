// The service's MCP endpoint as the owner's own agent meets it: "https://mcp.tovik7.example/mcp",
// JSON-RPC 2.0 over POST (streamable HTTP with plain JSON answers). A request wants as bearer the
// workspace pass while a device holds it (FakeTovik7Account::passHeld) or the token of a
// permanent connection; "initialize" opens a session (Mcp-Session-Id) that every later request
// carries. Two tools answer the assistant chat: "crm-app-chat-take" hands out the oldest owner
// message that waits for the agent ({"status": "message", "message": {"id", "conversationId",
// "text"}, "how"}), "no_message" when none waits, and with "stop" true ends the session;
// "crm-app-chat-reply" ({"messageId", "text"}) answers a message taken in that session. Another
// method, an unknown tool or bad arguments answer as an MCP server does (a JSON-RPC error or a
// tool result with isError), never a success.
#pragma once

#include "FakeTovik7Account.h"
#include "FakeTovik7Server.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <functional>

namespace orvelle::test {

class FakeAgentTools {
public:
	static constexpr char Host[] = "mcp.tovik7.example";
	static constexpr char Path[] = "/mcp";

	struct Message {
		QString id;
		QString conversationId;
		QString text;
	};

	FakeAgentTools(FakeTovik7Server &server, FakeTovik7Account &account);

	// The owner messages waiting for the agent, oldest first, asked at each take.
	std::function<QList<Message>()> waiting;
	// The agent's answer to a message it took, kept by the service in that conversation.
	std::function<void(const Message &message, const QString &text)> answered;
	// The bearer of the permanent connection ("mcp login"); empty: none is accepted.
	QString connectionToken;

	// Every tool call, in order: {"name", "arguments", "bearer"} (the bearer's kind: "pass" or
	// "connection").
	QList<QJsonObject> calls;

private:
	FakeReply handle(const FakeRequest &request);
	QJsonObject call(const QString &session, const QJsonObject &params, const QString &bearer, bool &failed);

	FakeTovik7Account &mAccount;
	int mSessions = 0;
	QSet<QString> mOpen;
	// Per session, the messages it took and has not answered yet.
	QHash<QString, QHash<QString, Message>> mTaken;
	// Messages taken by any session, so that a second run does not take them again.
	QSet<QString> mHandedOut;
};

} // namespace orvelle::test
