#include "OrvellePowerAssertion.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <unistd.h>
#include <utility>

namespace {
// A blocked system bus must not hold the window for long.
constexpr int InhibitTimeoutMs = 3000;

quint32 inhibit(const QString &name) {
	QDBusConnection bus = QDBusConnection::systemBus();
	if (!bus.isConnected()) return 0;
	QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
	                                                   "org.freedesktop.login1.Manager", "Inhibit");
	call << QStringLiteral("idle") << QStringLiteral("Orvelle") << name << QStringLiteral("block");
	const QDBusReply<QDBusUnixFileDescriptor> reply = bus.call(call, QDBus::Block, InhibitTimeoutMs);
	if (!reply.isValid() || !reply.value().isValid()) return 0;
	// The reply closes its own copy; the hold lasts as long as this one stays open.
	const int fd = ::dup(reply.value().fileDescriptor());
	return fd < 0 ? 0 : quint32(fd) + 1;
}
void uninhibit(quint32 id) {
	::close(int(id - 1));
}

OrvellePowerAssertion::Create gCreate;
OrvellePowerAssertion::Release gRelease;
} // namespace

OrvellePowerAssertion::~OrvellePowerAssertion() {
	release();
}

bool OrvellePowerAssertion::create() {
	if (mId != 0) return true;
	mId = gCreate ? gCreate(QString::fromLatin1(Name)) : inhibit(QString::fromLatin1(Name));
	if (mId != 0) mRelease = gRelease ? gRelease : Release(uninhibit);
	return mId != 0;
}

void OrvellePowerAssertion::release() {
	if (mId == 0) return;
	const quint32 id = std::exchange(mId, 0);
	const Release release = std::exchange(mRelease, Release());
	if (release) release(id);
}

void OrvellePowerAssertion::setBackend(Create create, Release release) {
	gCreate = std::move(create);
	gRelease = std::move(release);
}
