/*
 * Asks the login manager over D-Bus for an inhibitor descriptor, without blocking, and keeps it as
 * a numeric id. By default create() goes through systemLoginManager(), which probes the bus, and
 * connectingLoginManager(), which connects on a worker thread, to loginManager(), which sends the
 * call. The answer lands in State, which the callback holds weakly, and wanted decides whether the
 * hold is kept or ended at once.
 */
#include "OrvellePowerAssertion.h"
#include "OrvelleBusProbe.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <unistd.h>
#include <utility>

namespace {
// How long the login manager has to answer before the hold counts as refused.
constexpr int InhibitTimeoutMs = 3000;

// Process-wide replacements for the system's functions. gCreate alone decides whether they are
// used; gRelease without it is ignored.
OrvellePowerAssertion::Create gCreate;
OrvellePowerAssertion::Release gRelease;
} // namespace

OrvellePowerAssertion::Create OrvellePowerAssertion::loginManager(const QDBusConnection &bus) {
	return [bus](const QString &name, Answer answer) {
		if (!bus.isConnected()) {
			answer(0);
			return;
		}
		QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
		                                                   "org.freedesktop.login1.Manager", "Inhibit");
		call << QStringLiteral("idle") << QStringLiteral("Orvelle") << name << QStringLiteral("block");
		auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, InhibitTimeoutMs));
		QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
		                 [answer = std::move(answer)](QDBusPendingCallWatcher *finished) {
			                 finished->deleteLater();
			                 const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
			                 if (reply.isError() || !reply.value().isValid()) {
				                 answer(0);
				                 return;
			                 }
			                 // The reply closes its own copy; the hold lasts as long as this one stays open.
			                 const int fd = ::dup(reply.value().fileDescriptor());
			                 // Shifted by one because 0 is a valid descriptor but means refusal as
			                 // an id: descriptor 7 becomes id 8, and endHold() closes 7.
			                 answer(fd < 0 ? 0 : quint32(fd) + 1);
		                 });
	};
}

OrvellePowerAssertion::Create OrvellePowerAssertion::connectingLoginManager(std::function<QDBusConnection()> connect) {
	return [connect = std::move(connect)](const QString &name, Answer answer) {
		// Made in the asking thread: its end is told there.
		auto *watcher = new QFutureWatcher<QDBusConnection>();
		QObject::connect(watcher, &QFutureWatcher<QDBusConnection>::finished, watcher,
		                 [watcher, name, answer = std::move(answer)]() mutable {
			                 // Deletion waits for the event loop, so result() can still be read on
			                 // the next line.
			                 watcher->deleteLater();
			                 loginManager(watcher->result())(name, std::move(answer));
		                 });
		watcher->setFuture(QtConcurrent::run(connect));
	};
}

OrvellePowerAssertion::Create OrvellePowerAssertion::systemLoginManager() {
	return [](const QString &name, Answer answer) {
		OrvelleBusProbe::ask(OrvelleBusProbe::systemBusAddress(), InhibitTimeoutMs,
		                     [name, answer = std::move(answer)](bool answers) mutable {
			                     if (!answers) {
				                     answer(0);
				                     return;
			                     }
			                     connectingLoginManager(&QDBusConnection::systemBus)(name, std::move(answer));
		                     });
	};
}

void OrvellePowerAssertion::endHold(quint32 id) {
	::close(int(id - 1));
}

OrvellePowerAssertion::~OrvellePowerAssertion() {
	// While an answer is pending there is no id to release: the state goes with this object, and
	// the callback, finding none, ends the hold itself.
	release();
}

void OrvellePowerAssertion::create() {
	if (!mState) mState = std::make_shared<State>();
	mState->wanted = true;
	// A call while an answer is pending just sets wanted again, so release() followed by create()
	// keeps the request under way instead of sending a second one.
	if (mState->id != 0 || mState->pending) return;
	// Set before the call because a backend may answer before it returns; set afterwards, it would
	// stay true and block later requests.
	mState->pending = true;
	Release release = gCreate ? gRelease : Release(endHold);
	const Create create = gCreate ? gCreate : systemLoginManager();
	create(QString::fromLatin1(Name), [weak = std::weak_ptr<State>(mState), release = std::move(release)](quint32 id) {
		const std::shared_ptr<State> state = weak.lock();
		if (state) state->pending = false;
		if (id == 0) return;
		// Released, or gone, while the answer was on its way: the hold ends at once.
		if (!state || !state->wanted) {
			if (release) release(id);
			return;
		}
		state->id = id;
		state->release = release;
	});
}

void OrvellePowerAssertion::release() {
	if (!mState) return;
	// Recorded even when nothing is held yet, since the callback reads it when the answer arrives.
	mState->wanted = false;
	if (mState->id == 0) return;
	// Both members are emptied before the function runs, so a nested release() finds id 0 and does
	// not end the same hold twice.
	const quint32 id = std::exchange(mState->id, 0);
	const Release release = std::exchange(mState->release, Release());
	if (release) release(id);
}

void OrvellePowerAssertion::setBackend(Create create, Release release) {
	gCreate = std::move(create);
	gRelease = std::move(release);
}
