// The program started inside the test process as main() starts it (core start, bridges, then
// the user interface in the event loop), once for all the tests of this executable; and what
// the tests read of it: the main window's toasts and dialogs, the stand-in core.
#pragma once

#include "../../tool/CoreThreadHelpers.h"
#include "TestRegistry.h"

#include "app/App.h"
#include "core/account/AccountList.h"
#include "core/call/CallList.h"
#include "model/core/CoreModel.h"

#include "WaitLimit.h"
#include <QAbstractItemModel>
#include <QJSValue>
#include <QQuickWindow>
#include <QtTest>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/core.h>
#include <kestrova/factory.h>
#include <kestrova/sim.h>
#include <thread>

namespace orvelle::test {

inline App *app() {
	return App::getInstance();
}

inline std::shared_ptr<kestrova::Core> core() {
	std::shared_ptr<kestrova::Core> result;
	runInCoreThread([&] { result = CoreModel::getInstance()->getCore(); });
	return result;
}

// Starts the program the first time; every time, waits until it runs with its main window and
// its lists.
inline void startProgram() {
	static QSharedPointer<App> self;
	if (!self) {
		kestrova::sim::reset();
		// The test's App lives on the stack of the shared main: the bridges get a share that
		// never deletes it.
		self = QSharedPointer<App>(app(), [](App *) {});
		app()->setSelf(self);
		app()->initCore();
	}
	QTRY_VERIFY_WITH_TIMEOUT(app()->getMainWindow(), waitLimit(20000));
	QTRY_VERIFY_WITH_TIMEOUT(app()->getCoreStarted(), waitLimit(5000));
	QTRY_VERIFY_WITH_TIMEOUT(app()->getAccountList() && app()->getCallList() && app()->getChatList(), waitLimit(5000));
}

// Waits until everything the core queued is delivered and the bridges' hops have run.
inline void settle() {
	for (int round = 0; round < 3; ++round) {
		const auto current = core();
		QTRY_COMPARE_WITH_TIMEOUT(current->pendingCallbacks(), size_t(0), waitLimit(5000));
		syncCoreThread();
	}
}

struct Toast {
	QString title;
	QString description;
	bool isSuccess = false;
};

// The open toasts of a window (its popupLayout's popupList), oldest first.
inline QList<QObject *> toastObjects(QQuickWindow *window) {
	QObject *layout = window ? window->findChild<QObject *>("popupLayout") : nullptr;
	if (!layout) return {};
	QVariant list = layout->property("popupList");
	if (list.metaType() == QMetaType::fromType<QJSValue>()) list = list.value<QJSValue>().toVariant();
	QList<QObject *> result;
	for (const QVariant &entry : list.toList())
		if (auto *toast = entry.value<QObject *>()) result.append(toast);
	return result;
}

inline QList<Toast> toasts(QQuickWindow *window = app()->getMainWindow()) {
	QList<Toast> result;
	for (QObject *toast : toastObjects(window))
		result.append({toast->property("title").toString(), toast->property("description").toString(),
		               toast->property("isSuccess").toBool()});
	return result;
}

// Closes every toast of the window and waits until they are gone from its list.
inline void clearToasts(QQuickWindow *window = app()->getMainWindow()) {
	for (QObject *toast : toastObjects(window))
		QMetaObject::invokeMethod(toast, "close");
	QTRY_VERIFY_WITH_TIMEOUT(toastObjects(window).isEmpty(), waitLimit(5000));
}

// An account added to the running core (core thread).
inline std::shared_ptr<kestrova::Account> addAccount(const QString &identity) {
	std::shared_ptr<kestrova::Account> account;
	runInCoreThread([&] {
		const auto current = CoreModel::getInstance()->getCore();
		auto params = current->createAccountParams();
		params->setIdentityAddress(kestrova::Factory::get()->createAddress(identity.toStdString()));
		account = current->createAccount(params);
		current->addAccount(account);
	});
	return account;
}

inline void removeAccount(const std::shared_ptr<kestrova::Account> &account) {
	runInCoreThread([&] { CoreModel::getInstance()->getCore()->removeAccount(account); });
}

// An outgoing call placed on the running core (core thread).
inline std::shared_ptr<kestrova::Call> placeCall(const std::string &to) {
	std::shared_ptr<kestrova::Call> call;
	runInCoreThread([&] {
		const auto current = CoreModel::getInstance()->getCore();
		call = current->inviteAddressWithParams(kestrova::Factory::get()->createAddress(to),
		                                        current->createCallParams(nullptr));
	});
	return call;
}

inline std::thread::id coreThreadId() {
	std::thread::id id;
	runInCoreThread([&] { id = std::this_thread::get_id(); });
	return id;
}

} // namespace orvelle::test
