// An account's devices through their list and proxy, against the stand-in's account-manager
// server: when requests go out, the order shown, deletion, failures and late answers.
#include "../model/DriverFixture.h"
#include "ModelRows.h"

#include "core/account/AccountDeviceGui.h"
#include "core/account/AccountDeviceList.h"
#include "core/account/AccountDeviceProxy.h"
#include "core/account/AccountGui.h"

#include "WaitLimit.h"
#include <QThread>
#include <kestrova/account_manager_services.h>

using namespace orvelle::test;

namespace {
using Type = kestrova::AccountManagerServicesRequest::Type;

int requestsOf(Type type) {
	int count = 0;
	for (const auto &request : kestrova::sim::accountManagerRequests())
		if (request.type == int(type)) ++count;
	return count;
}

QStringList names(const QAbstractItemModel &model) {
	return orvelle::test::readRows<AccountDeviceGui>(
	    model, [](AccountDeviceGui *device) { return device ? device->getCore()->getDeviceName() : QString("-"); });
}
} // namespace

class AccountDeviceListTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	QSharedPointer<AccountCore> mAnn;

	DriverFixture &fixture() {
		return *mFixture;
	}
	void settle() {
		fixture().pump();
		for (int i = 0; i < 3; ++i)
			syncCoreThread();
	}
	// Lets the core answer without delivering anything to this thread.
	void coreAnswers() {
		const auto core = fixture().core();
		while (core->pendingCallbacks() > 0)
			QThread::msleep(5);
		runInCoreThread([] {});
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		fixture().start();
		kestrova::sim::setRegistrar("example.org", {});
		const auto account = addAccount(fixture(), "sip:ann@example.org");
		mAnn = inCore<QSharedPointer<AccountCore>>([&] { return AccountCore::create(account); });
		for (const char *name : {"A", "B", "C"})
			kestrova::sim::addAccountDevice("sip:ann@example.org", name, name, "Orvelle/1.0 (Linux)", 0);
	}
	void cleanup() {
		mAnn.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		mFixture.reset();
	}

	void accountBeforeReadinessAsksOnce() {
		auto list = AccountDeviceList::create();
		QSignalSpy ready(list.get(), &AccountDeviceList::componentReady);
		list->setAccount(mAnn); // the services object is still being made
		QCOMPARE(requestsOf(Type::GetDevicesList), 0);
		QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, waitLimit(5000));
		settle();
		QCOMPARE(requestsOf(Type::GetDevicesList), 1);
		QCOMPARE(names(*list), (QStringList{"A", "B", "C"}));
		list->setAccount(mAnn); // the same account: nothing
		settle();
		QCOMPARE(requestsOf(Type::GetDevicesList), 1);
	}

	void proxyShowsTheNewestFirst() {
		AccountDeviceProxy proxy;
		QSignalSpy set(&proxy, &AccountDeviceProxy::devicesSet);
		AccountGui handle(mAnn);
		proxy.setAccount(&handle);
		QTRY_COMPARE_WITH_TIMEOUT(set.size(), 1, waitLimit(5000));
		QCOMPARE(names(proxy), (QStringList{"C", "B", "A"}));
		std::unique_ptr<AccountGui> account(proxy.getAccount());
		QCOMPARE(account->getCore(), mAnn.get());
		std::unique_ptr<AccountDeviceGui> newest(proxy.getAt(0).value<AccountDeviceGui *>());
		QCOMPARE(newest->getCore()->getLastUpdateTimestamp().toSecsSinceEpoch(), 0); // 1970-01-01 UTC
	}

	void deletionFetchesAgain() {
		AccountDeviceProxy proxy;
		QSignalSpy set(&proxy, &AccountDeviceProxy::devicesSet);
		AccountGui handle(mAnn);
		proxy.setAccount(&handle);
		QTRY_COMPARE_WITH_TIMEOUT(set.size(), 1, waitLimit(5000));
		std::unique_ptr<AccountDeviceGui> b(proxy.getAt(1).value<AccountDeviceGui *>());
		QCOMPARE(b->getCore()->getDeviceName(), "B");
		proxy.deleteDevice(b.get());
		QTRY_COMPARE_WITH_TIMEOUT(set.size(), 2, waitLimit(5000));
		QCOMPARE(names(proxy), (QStringList{"C", "A"}));
		proxy.deleteDevice(nullptr); // names no device: nothing is asked
		settle();
		QCOMPARE(requestsOf(Type::DeleteDevice), 1);
	}

	void failedFetchSaysWhy_data() {
		QTest::addColumn<QString>("serviceText");
		QTest::newRow("with a text") << "account unknown";
		QTest::newRow("without") << "";
	}
	void failedFetchSaysWhy() {
		QFETCH(QString, serviceText);
		kestrova::sim::setAccountManagerAnswers(int(Type::GetDevicesList), {{404, "", serviceText.toStdString(), {}}});
		AccountDeviceProxy proxy;
		QSignalSpy errors(&proxy, &AccountDeviceProxy::requestError);
		AccountGui handle(mAnn);
		proxy.setAccount(&handle);
		QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, waitLimit(5000));
		QCOMPARE(errors.at(0).at(0).toString(), "Error retrieving devices : " + serviceText);
		QCOMPARE(proxy.getCount(), 0);
	}

	// Regression: an answer already on its way when a refresh emptied the list was added next to
	// the newer answer, showing every device twice.
	void answerOfAReplacedRefreshIsDropped() {
		auto list = AccountDeviceList::create();
		list->setAccount(mAnn);
		settle();
		QSignalSpy set(list.get(), &AccountDeviceList::devicesSet);
		list->refreshDevices();
		// This thread handles no event until the second refresh: the first answer, once the
		// core gave it, waits in this thread's queue. (A sync that also handled this thread's
		// events could take the answer in before the refresh on a slow run.)
		runInCoreThread([] {});
		coreAnswers();
		list->refreshDevices();
		settle();
		QCOMPARE(names(*list), (QStringList{"A", "B", "C"}));
		QCOMPARE(set.size(), 1);
	}
};

ORVELLE_TEST(AccountDeviceListTest)
#include "AccountDeviceListTest.moc"
