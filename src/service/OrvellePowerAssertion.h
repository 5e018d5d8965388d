// Keeps the computer from idle sleep while the agent runner waits for messages. On Linux it holds
// a systemd-logind "idle" inhibitor (the descriptor logind hands out; closing it ends the hold).
// The system part is a pair of functions that tests replace.
#pragma once

#include <QString>
#include <functional>

class OrvellePowerAssertion {
public:
	// Gives a non-zero id for a held assertion, 0 when the system refused; release ends one.
	using Create = std::function<quint32(const QString &name)>;
	using Release = std::function<void(quint32 id)>;
	static constexpr char Name[] = "Orvelle Assistant is available to answer";

	OrvellePowerAssertion() = default;
	~OrvellePowerAssertion();
	OrvellePowerAssertion(const OrvellePowerAssertion &) = delete;
	OrvellePowerAssertion &operator=(const OrvellePowerAssertion &) = delete;

	bool isHeld() const {
		return mId != 0;
	}
	// Creates one unless one is held; false when the system refused (the next call tries again).
	bool create();
	void release();

	// Replaces the system's functions; empty functions bring them back.
	static void setBackend(Create create, Release release);

private:
	quint32 mId = 0;
	// How the held id ends: the functions that made it, whatever was installed since.
	Release mRelease;
};
