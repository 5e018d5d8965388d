// The simulated SIP side of the demo, inside the program's test build: once the provisioned line
// registers, the people of the demo live at the registrar's domain. Every call placed there is
// answered after two rings; Omar calls in a while after sign-in (and gives up after a while if
// nobody answers); Maya greets over SIP chat, inviting a call or a Team chat message, and answers
// each SIP message sent to her, typing first.
// Everything runs in the core thread, where the simulated network reports.
#pragma once

#include <QObject>
#include <QSet>
#include <kestrova/kestrova.h>
#include <memory>
#include <string>
#include <vector>

class App;
class CoreModel;

class DemoSipNetwork : public QObject {
public:
	struct Timing {
		int twoRingsMs = 6000;
		// From the line's registration.
		int callInMs = 60000;
		int callerGivesUpMs = 45000;
		int greetingMs = 4000;
		// From a message sent to Maya to her typing, then to her answer.
		int typingMs = 1000;
		int answerMs = 3000;
	};

	// With ORVELLE_TEST_DEMO_SIP ("<seconds before the call in>") and the registrar's domain from
	// ORVELLE_TEST_REGISTRAR: attached each time the core starts.
	static void install(App &app);
	// In the core thread: the people of the demo follow the driver's events from now on, once for
	// each driver (they go with it).
	static void attach(CoreModel &driver, const std::string &domain, const Timing &timing);

	DemoSipNetwork(const std::string &domain, const Timing &timing);

	// From the test driver, in any thread: "call-in" (Omar calls now), "hang-up" (whoever is in
	// the latest call with the user ends it), "message <user> <text>" (<user> at the domain writes
	// to the user over SIP chat), "read <user>" (<user> reads what the user wrote to them).
	static void command(const QString &what);

	std::string caller() const;
	std::string chatter() const;

private:
	class RoomListener;

	void registrationChanged(const std::shared_ptr<kestrova::Core> &core,
	                         const std::shared_ptr<kestrova::Account> &account, kestrova::RegistrationState state);
	void callChanged(const std::shared_ptr<kestrova::Call> &call, kestrova::Call::State state);
	void greet(const std::weak_ptr<kestrova::Core> &core, const std::string &to);
	void answerChat(const std::weak_ptr<kestrova::Core> &core, const std::string &to);
	void callIn(const std::weak_ptr<kestrova::Core> &core, const std::string &to);

	void run(const QString &what);

	const std::string mDomain;
	const Timing mTiming;
	bool mStarted = false;
	int mAnswers = 0;
	std::shared_ptr<RoomListener> mRoomListener;
	QSet<const kestrova::Call *> mAnswering;
	// The user's line once it registered, and the calls with the demo's people, latest last.
	std::weak_ptr<kestrova::Core> mCore;
	std::string mIdentity;
	std::vector<std::weak_ptr<kestrova::Call>> mCalls;
};
