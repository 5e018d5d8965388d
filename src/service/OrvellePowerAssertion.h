// Keeps the computer from idle sleep while the agent runner waits for messages. On Linux it holds
// a systemd-logind "idle" inhibitor (the descriptor logind hands out; closing it ends the hold).
// Neither the connection to the system bus nor the login manager is waited for, since a busy bus
// would hold the window: the hold starts when the answer comes. The system part is a pair of
// functions that tests replace.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QDBusConnection;

class OrvellePowerAssertion {
public:
	// Called once with a non-zero id for a held assertion, 0 when the system refused; at once or
	// later, in the thread that asked.
	using Answer = std::function<void(quint32 id)>;
	using Create = std::function<void(const QString &name, Answer answer)>;
	using Release = std::function<void(quint32 id)>;
	static constexpr char Name[] = "Orvelle Assistant is available to answer";

	OrvellePowerAssertion() = default;
	~OrvellePowerAssertion();
	OrvellePowerAssertion(const OrvellePowerAssertion &) = delete;
	OrvellePowerAssertion &operator=(const OrvellePowerAssertion &) = delete;

	bool isHeld() const {
		return mState && mState->id != 0;
	}
	// Asked for, the answer still to come.
	bool isPending() const {
		return mState && mState->pending;
	}
	// Asks for one unless one is held or asked for. A refusal leaves none: the next call asks again.
	void create();
	// Ends the hold; one still asked for ends as soon as its answer comes.
	void release();

	// Replaces the system's functions; empty functions bring them back.
	static void setBackend(Create create, Release release);
	// The system's functions: the login manager on bus, and the end of a hold it gave.
	static Create loginManager(const QDBusConnection &bus);
	static void endHold(quint32 id);
	// The login manager on the bus that connect gives, called on a worker thread: a first
	// connection loads the D-Bus library and waits for the bus to let it in (a few ms on an idle
	// computer, hundreds on a busy one, and for ever on a bus that does not answer). The login
	// manager is then asked from the thread that asked, which runs an event loop.
	static Create connectingLoginManager(std::function<QDBusConnection()> connect);
	// The login manager on the system bus, connected to once the bus has answered at all: Qt's
	// D-Bus thread waits for ever on a bus that accepts and never answers, and so would the
	// program's exit, which waits for that thread. A silent bus counts as a refusal.
	static Create systemLoginManager();

private:
	// Shared with the answer under way, which may come after this object has gone.
	struct State {
		quint32 id = 0;
		bool pending = false;
		bool wanted = false;
		// How the held id ends: the functions that made it, whatever was installed since.
		Release release;
	};
	std::shared_ptr<State> mState;
};
