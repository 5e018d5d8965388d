// Pieces of the event-bus tests: a notifier that records what the driver hands it among the
// driver's signals, and the simulated registrar.
#pragma once

#include "DriverFixture.h"

#include "app/notifier/Notifier.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace orvelle::test {

// Stands in for the notification windows: each call is noted in the recorder as "notifier call"
// or "notifier messages <count>", and the values are kept.
class RecordingNotifier : public Notifier {
public:
	RecordingNotifier(QQmlEngine *engine, const QString &path, SignalRecorder *recorder)
	    : Notifier(engine, path), mRecorder(recorder) {
	}
	void notifyReceivedCall(const IncomingCall &call) override {
		QMutexLocker guard(&mMutex);
		mCalls << call;
		mRecorder->note("notifier call");
	}
	void notifyReceivedMessages(const ReceivedMessages &received) override {
		QMutexLocker guard(&mMutex);
		mMessages << received;
		mRecorder->note(QString("notifier messages %1").arg(received.messages.size()));
	}
	QList<IncomingCall> calls() const {
		QMutexLocker guard(&mMutex);
		return mCalls;
	}
	QList<ReceivedMessages> messages() const {
		QMutexLocker guard(&mMutex);
		return mMessages;
	}

private:
	SignalRecorder *mRecorder;
	mutable QMutex mMutex;
	QList<IncomingCall> mCalls;
	QList<ReceivedMessages> mMessages;
};

// A recording notifier made the application's notifier for the life of this object, over
// window files that make plain windows.
class NotifierStandIn {
public:
	explicit NotifierStandIn(SignalRecorder *recorder) {
		for (const char *name : {"NotificationReceivedMessage.qml", "NotificationReceivedCall.qml"}) {
			QFile file(mDir.filePath(name));
			if (file.open(QIODevice::WriteOnly)) file.write("import QtQuick\nWindow {}\n");
		}
		mEngine.addImportPath("qrc:/qt/qml");
		mNotifier = new RecordingNotifier(&mEngine, QUrl::fromLocalFile(mDir.path()).toString() + "/", recorder);
		App::getInstance()->setNotifier(mNotifier);
	}
	~NotifierStandIn() {
		App::getInstance()->setNotifier(nullptr);
		syncCoreThread(); // nothing in the core thread holds it any more
	}
	RecordingNotifier *get() const {
		return mNotifier;
	}

private:
	QTemporaryDir mDir;
	QQmlEngine mEngine;
	RecordingNotifier *mNotifier = nullptr; // a child of the engine
};

// An address as its URI alone; empty for null.
inline QString uri(const std::shared_ptr<const kestrova::Address> &address) {
	return address ? QString::fromStdString(address->asStringUriOnly()) : QString();
}

// The calls of the core, as their remote addresses.
inline QStringList callees(const std::shared_ptr<kestrova::Core> &core) {
	return inCore<QStringList>([&] {
		QStringList result;
		for (const auto &call : core->getCalls())
			result << uri(call->getRemoteAddress());
		return result;
	});
}

// The simulated registrar of "example.org" answers in that mode (a bearer request names the
// authorization server; the realm is the domain when empty).
inline void setRegistrar(kestrova::sim::Registrar::Mode mode, const std::string &authorizationServer = {},
                         const std::string &realm = {}) {
	kestrova::sim::Registrar registrar;
	registrar.mode = mode;
	registrar.authorizationServer = authorizationServer;
	registrar.realm = realm;
	kestrova::sim::setRegistrar("example.org", registrar);
}

} // namespace orvelle::test
