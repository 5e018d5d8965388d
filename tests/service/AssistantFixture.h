// The agent runner's tests: a clock the test moves, a keep-awake backend that counts, a pass
// provider that records its requests, fresh settings and short timers.
#pragma once

#include "service/Tovik7Assistant.h"

#include <QSettings>
#include <memory>

Q_DECLARE_METATYPE(Tovik7Assistant::Found)

class Tovik7AssistantTestAccess {
public:
	static void settle(Tovik7Assistant &assistant, const QList<Tovik7Assistant::Found> &found) {
		assistant.settle(found);
	}
	static const QList<QPointer<QProcess>> &processes(const Tovik7Assistant &assistant) {
		return assistant.mProcesses;
	}
	// The checks after a terminal sign-in or connection are under way.
	static bool following(const Tovik7Assistant &assistant) {
		return assistant.mFollowTimer.isActive();
	}
};

struct AssistantFixture {
	qint64 mNow = 1714550400000; // 2024-05-01T08:00:00Z
	int mCreated = 0;
	int mReleased = 0;
	int mRefuse = 0; // creations still to refuse
	int mEnds = 0;
	QList<Tovik7Assistant::PassDone> mAsked;

	static Tovik7Assistant::Seams &seams() {
		return Tovik7Assistant::seams();
	}
	static void clearSettings() {
		QSettings settings;
		settings.remove("tovik7/assistant");
		settings.remove("tovik7/domain");
		settings.remove("tovik7/passPrefix");
	}
	void startFixture() {
		mNow = 1714550400000;
		mCreated = mReleased = mRefuse = mEnds = 0;
		mAsked.clear();
		clearSettings();
		seams() = {};
		seams().firstCheckMs = 50;
		seams().now = [this] { return mNow; };
		OrvellePowerAssertion::setBackend(
		    [this](const QString &name, const OrvellePowerAssertion::Answer &answer) {
			    Q_ASSERT(name == "Orvelle Assistant is available to answer");
			    if (mRefuse > 0) {
				    --mRefuse;
				    answer(0);
				    return;
			    }
			    answer(quint32(++mCreated));
		    },
		    [this](quint32) { ++mReleased; });
	}
	void stopFixture() {
		OrvellePowerAssertion::setBackend({}, {});
		seams() = {};
		clearSettings();
	}
	std::unique_ptr<Tovik7Assistant> make() {
		return std::make_unique<Tovik7Assistant>();
	}
	// A provider that keeps each request for the test to answer.
	void provide(Tovik7Assistant &assistant) {
		assistant.setPassProvider([this](Tovik7Assistant::PassDone done) { mAsked << std::move(done); },
		                          [this] { ++mEnds; });
	}
	// Answers the latest request.
	void reply(int status, const QString &url, const QString &pass, int ttl, const QString &code = {}) {
		mAsked.last()(status, url, pass, ttl, code);
	}
	void passReply(Tovik7Assistant &assistant, int status, const QString &url, const QString &pass, int ttl) {
		assistant.requestPass([](bool) {});
		reply(status, url, pass, ttl);
	}
};
