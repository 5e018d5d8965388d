/*
 * Keeps calls in mWaiting until they can be placed, and lets them leave in one of three ways.
 * Signals of the driver run placeWhenRegistered, which hands matching requests to
 * ToolModel::createCall; a one-second timer runs expire, which drops late ones with a toast;
 * placedAgain removes an entry whose call was made elsewhere. The timer runs only while something
 * waits: add starts it, and each way out stops it once the list is empty.
 */
#include "DeferredCallQueue.h"

#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <atomic>
#include <chrono>
#include <kestrova/account.h>
#include <kestrova/address.h>

DEFINE_ABSTRACT_OBJECT(DeferredCallQueue)

namespace {
// A steady clock is unaffected by changes to the system time, so a deadline cannot jump when the
// user or a time sync moves the date.
long long steadyClock() {
	using namespace std::chrono;
	return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::atomic<DeferredCallQueue::Clock> gClock{&steadyClock};

bool defaultAccountRegistered(const std::shared_ptr<kestrova::Core> &core) {
	const auto account = core ? core->getDefaultAccount() : nullptr;
	return account && account->getState() == kestrova::RegistrationState::Ok;
}
} // namespace

// Waiting entries hold deadlines read from the former clock, so switch clocks only while nothing
// is queued.
void DeferredCallQueue::setClock(Clock clock) {
	gClock = clock ? clock : &steadyClock;
}

DeferredCallQueue::DeferredCallQueue(CoreModel *driver) : QObject(driver), mDriver(driver) {
	mExpiryTimer = new QTimer(this);
	mExpiryTimer->setInterval(ExpiryCheckIntervalMs);
	connect(mExpiryTimer, &QTimer::timeout, this, &DeferredCallQueue::expire);
	connect(driver, &CoreModel::accountRegistrationStateChanged, this, &DeferredCallQueue::placeWhenRegistered);
	connect(driver, &CoreModel::defaultAccountChanged, this, &DeferredCallQueue::placeWhenRegistered);
}

bool DeferredCallQueue::add(const Request &request, const QString &key) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = mDriver->getCore();
	const auto account = core ? core->getDefaultAccount() : nullptr;
	for (Waiting &waiting : mWaiting) {
		// Only the account is renewed: the first request's options and deadline stay, so asking
		// repeatedly does not prolong the wait.
		if (waiting.key != key) continue;
		// Asked for again: through the default of now.
		waiting.account = account;
		waiting.anyAccount = !account;
		qInfo().noquote() << log().arg(
		    QStringLiteral("A call to %1 already waits for the registration: not queued again.")
		        .arg(LogText::address(waiting.request.address)));
		return false;
	}
	// The deadline is absolute: a call queued at 5000 ms gets 35000, is kept by a check at 34999
	// and dropped by one at 35000.
	mWaiting.append({request, key, gClock.load()() + WaitingTimeMs, account, !account});
	qInfo().noquote() << log().arg(
	    QStringLiteral("The call to %1 waits for the default account's registration (at most %2 s).")
	        .arg(LogText::address(request.address), QString::number(WaitingTimeMs / 1000)));
	// Starting a running timer would restart its interval, and frequent additions could then keep
	// postponing the expiry check.
	if (!mExpiryTimer->isActive()) mExpiryTimer->start();
	return true;
}

int DeferredCallQueue::count() const {
	return int(mWaiting.size());
}

void DeferredCallQueue::placedAgain(const QString &key) {
	mWaiting.removeIf([&key](const Waiting &waiting) { return waiting.key == key; });
	if (mWaiting.isEmpty()) mExpiryTimer->stop();
}

void DeferredCallQueue::placeWhenRegistered() {
	const auto core = mDriver->getCore();
	if (mWaiting.isEmpty() || !defaultAccountRegistered(core)) return;
	const auto current = core->getDefaultAccount();
	// Taken off the queue before any is placed: each request is placed exactly once. One asked for
	// through another account waits on for it.
	QList<Waiting> due;
	for (auto it = mWaiting.begin(); it != mWaiting.end();) {
		// An account that has since been destroyed locks to null, which never equals the
		// registered default, so its call stays until it expires.
		if (!it->anyAccount && it->account.lock() != current) {
			++it;
			continue;
		}
		due.append(std::move(*it));
		it = mWaiting.erase(it);
	}
	if (mWaiting.isEmpty()) mExpiryTimer->stop();
	for (const Waiting &waiting : due) {
		const Request &request = waiting.request;
		QString error;
		const auto result = ToolModel::createCall(request.address, request.options, request.transferAddress,
		                                          request.headers, request.encryption, &error);
		if (result != ToolModel::CallCreation::Failed) continue;
		qWarning().noquote() << log().arg(
		    QStringLiteral("The waiting call to %1 could not be placed.").arg(LogText::address(request.address)));
		// The reason given by createCall is preferred; the general text is shown only when it left
		// none.
		UtilsBase::showInformationPopup(tr("info_popup_error_title"),
		                                error.isEmpty() ? tr("deferred_call_failed_message") : error, false);
	}
}

void DeferredCallQueue::expire() {
	const long long now = gClock.load()();
	for (auto it = mWaiting.begin(); it != mWaiting.end();) {
		if (it->deadline > now) {
			++it;
			continue;
		}
		// Copied before the erase, which destroys the entry the iterator points to.
		const QString address = LogText::address(it->request.address);
		it = mWaiting.erase(it);
		const QString seconds = QString::number(WaitingTimeMs / 1000);
		qWarning().noquote() << log().arg(
		    QStringLiteral("The call to %1 is dropped: the default account did not register within %2 s.")
		        .arg(address, seconds));
		UtilsBase::showInformationPopup(tr("info_popup_error_title"),
		                                tr("deferred_call_timeout_message").arg(address, seconds), false);
	}
	if (mWaiting.isEmpty()) mExpiryTimer->stop();
}
