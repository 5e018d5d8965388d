/*
 * Holds a private session bus open through a child process: its shell prints the bus address, then
 * becomes cat, which blocks until this object closes its input. Programs join the bus through
 * environment(), which is useful only once isReady() holds.
 */
#include "KeyringSession.h"

KeyringSession::KeyringSession(const QString &keyringHome, const QProcessEnvironment &environment, int timeoutMs) {
	QProcessEnvironment own = environment;
	own.insert("ORVELLE_KEYRING_HOME", keyringHome);
	mProcess.setProcessEnvironment(own);
	mProcess.start("dbus-run-session", {"--", "bash", ORVELLE_SECRET_SERVICE_SCRIPT, "bash", "-c",
	                                    "printf '%s\\n' \"$DBUS_SESSION_BUS_ADDRESS\"; exec cat"});
	// A failed start or a timeout leaves the address empty, which is what isReady() reports.
	if (mProcess.waitForStarted() && mProcess.waitForReadyRead(timeoutMs))
		mAddress = QString::fromUtf8(mProcess.readLine().trimmed());
}

KeyringSession::~KeyringSession() {
	// End of input lets cat exit, so the session can end by itself before the kill.
	mProcess.closeWriteChannel();
	if (!mProcess.waitForFinished(5000)) mProcess.kill();
}

QProcessEnvironment KeyringSession::environment(QProcessEnvironment base) const {
	base.insert("DBUS_SESSION_BUS_ADDRESS", mAddress);
	base.insert("ORVELLE_REQUIRE_SECRET_SERVICE", "1");
	return base;
}

bool KeyringSession::isReady() const {
	return !mAddress.isEmpty();
}
