// A started telephony driver over a configuration file of its own, for the model tests. The
// driver and the settings model are process-wide and released when the core thread ends, so
// release() ends the core thread and starts it again, as the program's end would.
#pragma once

#include "../tool/CoreThreadHelpers.h"
#include "TestRegistry.h"

#include "app/App.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "tool/Paths.h"

#include "WaitLimit.h"
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace orvelle::test {

template <class R> R inCore(const std::function<R()> &fn) {
	R result{};
	runInCoreThread([&] { result = fn(); });
	return result;
}

// Work on the settings model, in the core thread.
inline void inSettings(const std::function<void(SettingsModel &)> &fn) {
	runInCoreThread([fn] { fn(*SettingsModel::getInstance()); });
}
template <class R> R readSettings(const std::function<R(SettingsModel &)> &fn) {
	return inCore<R>([fn] { return fn(*SettingsModel::getInstance()); });
}

// Ends the core thread and starts it again.
inline void restartCoreThread() {
	Thread *thread = App::getKestrovaThread();
	QObject *previous = thread->getThreadId();
	thread->exit(0);
	QVERIFY(thread->wait(60000));
	thread->start();
	QTRY_VERIFY_WITH_TIMEOUT(thread->getThreadId() != previous, waitLimit(5000));
	syncCoreThread(); // deletions left from the end of the previous run
}

// Records, in order, the names of the signals an object emits (from any thread).
class SignalRecorder : public QObject {
	Q_OBJECT
public:
	explicit SignalRecorder(QObject *sender) {
		const QMetaObject *meta = sender->metaObject();
		for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
			const QMetaMethod signal = meta->method(i);
			if (signal.methodType() != QMetaMethod::Signal) continue;
			// sender() means nothing to a slot called directly from another thread: one
			// receiver per signal carries the name instead.
			auto *catcher = new SignalRecorder(this, QString::fromLatin1(signal.name()));
			connect(sender, signal, catcher,
			        catcher->metaObject()->method(catcher->metaObject()->indexOfSlot("record()")),
			        Qt::DirectConnection);
		}
	}
	// Destroys a recorder in its own thread, waiting for it.
	struct InItsThread {
		void operator()(SignalRecorder *recorder) const {
			ThreadHandoff::post(
			    recorder, [recorder] { delete recorder; }, Qt::BlockingQueuedConnection);
		}
	};
	using Owned = std::unique_ptr<SignalRecorder, InItsThread>;
	// A recorder made and destroyed in the sender's thread, for senders that emit there on their
	// own (timers, the core's pump): no emission can reach a catcher while the test thread makes
	// or destroys it.
	static Owned inThreadOf(QObject *sender) {
		SignalRecorder *made = nullptr;
		ThreadHandoff::post(
		    sender, [&made, sender] { made = new SignalRecorder(sender); }, Qt::BlockingQueuedConnection);
		return Owned(made);
	}

	QStringList take() {
		QMutexLocker guard(&mMutex);
		QStringList taken = mNames;
		mNames.clear();
		return taken;
	}
	// Records an entry of the test's own among the signals (any thread).
	void note(const QString &entry) {
		QMutexLocker guard(&mMutex);
		mNames << entry;
	}

public slots:
	void record() {
		auto *owner = static_cast<SignalRecorder *>(parent());
		QMutexLocker guard(&owner->mMutex);
		owner->mNames << mName;
	}

private:
	SignalRecorder(SignalRecorder *owner, const QString &name) : QObject(owner), mName(name) {
	}

	QMutex mMutex;
	QStringList mNames;
	QString mName;
};

class DriverFixture {
public:
	DriverFixture() {
		kestrova::sim::reset();
		QFile::remove(Paths::getAppLocalDirPath() + "friends.db");
		QFile::remove(Paths::getAppLocalDirPath() + "chats.json");
		QFile::remove(Paths::getAppLocalDirPath() + "call-history.db");
		QFile::remove(Paths::getAppLocalDirPath() + "meetings.ics");
	}
	~DriverFixture() {
		release();
	}

	// Its files in another folder (an ordinary user's) from now on.
	void useFolder(const QString &folder) {
		mFolder = folder;
	}
	QString path(const QString &name) const {
		return mFolder.isEmpty() ? mDir.filePath(name) : QDir(mFolder).filePath(name);
	}
	QString configPath() const {
		return path("kestrovarc");
	}
	void writeConfig(const QByteArray &content) const {
		QFile file(configPath());
		QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
		file.write(content);
	}
	// A file of that name in the folder, holding content; its path.
	QString writeFile(const QString &name, const QByteArray &content) const {
		QFile file(path(name));
		if (file.open(QIODevice::WriteOnly)) file.write(content);
		return file.fileName();
	}

	// Creates the driver when needed and starts it, as the start-up does, and lets the pump
	// deliver what the start queued (the settings announce themselves when the core is On): a
	// spy made afterwards counts only what the test does, however late the pump runs.
	void start(bool withSettings = true) {
		CoreModel::create(configPath(), App::getKestrovaThread());
		runInCoreThread([withSettings] {
			auto driver = CoreModel::getInstance();
			driver->start();
			driver->setPathsAfterCreation();
			if (withSettings) SettingsModel::create();
		});
		pump();
	}
	// Stops the core and starts a new one, as the in-place restart does.
	void restart() {
		runInCoreThread([] {
			auto driver = CoreModel::getInstance();
			driver->getCore()->stop();
			driver->start();
		});
	}
	void release() {
		if (!CoreModel::getInstance()) return;
		restartCoreThread();
	}

	std::shared_ptr<kestrova::Core> core() const {
		return inCore<std::shared_ptr<kestrova::Core>>([] { return CoreModel::getInstance()->getCore(); });
	}
	std::shared_ptr<kestrova::Config> config() const {
		return core()->getConfig();
	}
	// Lets the pump deliver what the core has queued.
	void pump() const {
		auto current = core();
		QTRY_COMPARE_WITH_TIMEOUT(current->pendingCallbacks(), size_t(0), waitLimit(5000));
		syncCoreThread();
	}

private:
	QTemporaryDir mDir;
	QString mFolder;
};

// Completes the parameters of an account about to be added.
using ParamsSetup = std::function<void(kestrova::AccountParams &)>;

// An account of the driver's core with that identity; registration has run when it returns.
inline std::shared_ptr<kestrova::Account> addAccount(DriverFixture &fixture, const QString &identity,
                                                     bool makeDefault = false, const ParamsSetup &setup = {}) {
	const auto core = fixture.core();
	std::shared_ptr<kestrova::Account> account;
	runInCoreThread([&] {
		auto params = core->createAccountParams();
		params->setIdentityAddress(kestrova::Address::parse(identity.toStdString()));
		if (setup) setup(*params);
		account = core->createAccount(params);
		core->addAccount(account);
		if (makeDefault) core->setDefaultAccount(account);
	});
	fixture.pump();
	return account;
}

} // namespace orvelle::test
