// The list of running calls against a started driver: which call is current, the two flags, the
// merge into a conference, and the proxy's filter and current-call handle.
#include "../model/DriverFixture.h"
#include "../model/ToastWindow.h"

#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/call/CallProxy.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <kestrova/conference_params.h>

using namespace orvelle::test;
using State = KestrovaEnums::CallState;

// Works on a CallList of its own over a started driver. Calls are changed in the core thread and
// the list follows through events, so tests poll for a change they expect, and call settle() first
// where they check that nothing has changed.
class CallListTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	// Created in init once the account exists, and released in cleanup before the fixture, so the
	// list does not outlive the core it follows.
	QSharedPointer<CallList> mList;

	std::shared_ptr<kestrova::Core> core() {
		return mFixture->core();
	}
	// Returns the call still unanswered. A test that needs it running has to accept it in the core
	// thread.
	std::shared_ptr<kestrova::Call> incomingCall(const char *from) {
		const auto current = core();
		return inCore<std::shared_ptr<kestrova::Call>>(
		    [&] { return kestrova::sim::peer(from)->call(current, "sip:ann@example.org"); });
	}
	std::shared_ptr<kestrova::Call> outgoingCall(const char *to) {
		return inCore<std::shared_ptr<kestrova::Call>>(
		    [&] { return core()->inviteAddressWithParams(kestrova::Address::parse(to), nullptr); });
	}
	// Gives an empty string when there is no current call, so a polled comparison can run before
	// one exists without touching a null pointer.
	QString currentRemote() const {
		const auto current = mList->getCurrentCallCore();
		return current ? current->getRemoteAddress() : QString();
	}
	// Pumps the driver, delivers what that posted to this thread, then waits for the core thread,
	// in that order, so that requests the delivered events send back to the core are dealt with
	// too.
	void settle() {
		mFixture->pump();
		QCoreApplication::processEvents();
		syncCoreThread();
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		// The registrar for ann's domain is set up before her account is added, so it is already
		// there when the account needs it.
		kestrova::sim::setRegistrar("example.org", {});
		addAccount(*mFixture, "sip:ann@example.org", true);
		// Created while there are no calls and settled straight away, so the first load is over
		// before a test adds its own.
		mList = CallList::create();
		settle();
	}
	void cleanup() {
		mList.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		mFixture.reset();
	}

	void firstLoadWithoutCalls() {
		QCOMPARE(mList->rowCount(), 0);
		QVERIFY(!mList->getHaveCall());
		QVERIFY(!mList->getHaveNonAdminMeeting());
		QVERIFY(!mList->getCurrentCallCore());
	}

	void currentCallFollowsTheCalls() {
		const auto first = incomingCall("sip:bob@remote.org");
		QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 1, waitLimit(5000));
		QCOMPARE(currentRemote(), QString("sip:bob@remote.org")); // the first call at once
		QVERIFY(mList->getHaveCall());
		runInCoreThread([&] { first->accept(); });
		const auto second = incomingCall("sip:carol@remote.org");
		QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 2, waitLimit(5000));
		// Carol's row alone does not prove that bob stays current. Settling first gives a wrong
		// switch time to show.
		settle();
		QCOMPARE(currentRemote(), QString("sip:bob@remote.org")); // not while it rings
		QCOMPARE(mList->getFirstIncommingPendingCall()->getRemoteAddress(), QString("sip:carol@remote.org"));
		runInCoreThread([&] {
			// Pausing bob and accepting carol happen in one step in the core thread. Carol is
			// expected to become current once her call streams.
			first->pause();
			second->accept();
		});
		QTRY_COMPARE_WITH_TIMEOUT(currentRemote(), QString("sip:carol@remote.org"), waitLimit(5000)); // streaming

		// Releasing the current call makes the other current and resumes it.
		const auto bob = mList->findCallByCallId(QString::fromStdString(first->getCallLog()->getCallId()));
		// Fetched by call id while both calls exist, so the object itself can be compared later
		// and watched before carol hangs up. An argument of false in lSetPaused asks for the call
		// to be resumed.
		QVERIFY(bob);
		QSignalSpy resumed(bob.get(), &CallCore::lSetPaused);
		runInCoreThread([&] { kestrova::sim::peer("sip:carol@remote.org")->hangUp(second); });
		QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 1, waitLimit(5000));
		QCOMPARE(mList->getCurrentCallCore(), bob);
		QCOMPARE(resumed.count(), 1);
		QCOMPARE(resumed.first().first().toBool(), false);
		// The signal above is only the request; this waits until the core has really resumed the
		// call.
		QTRY_COMPARE_WITH_TIMEOUT(first->getState(), kestrova::Call::State::StreamsRunning, waitLimit(5000));

		// Releasing the only call: the row goes, haveCall waits for the last call to end.
		QSignalSpy haveCall(mList.get(), &CallList::haveCallChanged);
		runInCoreThread([&] { first->terminate(); });
		QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!mList->getHaveCall(), waitLimit(5000));
		QVERIFY(!mList->getCurrentCallCore());
		// The flag goes from true to false once, however many steps the ending of the call takes.
		QCOMPARE(haveCall.count(), 1);
	}

	void outgoingSecondCallIsCurrentAtProgress() {
		const auto first = incomingCall("sip:bob@remote.org");
		runInCoreThread([&] { first->accept(); });
		QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 1, waitLimit(5000));
		// Nobody answers this call, yet it takes over from bob's running one, unlike an incoming
		// call, which has to wait while it rings.
		outgoingCall("sip:dave@remote.org");
		QTRY_COMPARE_WITH_TIMEOUT(currentRemote(), QString("sip:dave@remote.org"), waitLimit(5000));
	}

	void mergeCreatesALocalGroupCall() {
		// The peers are told to accept before they are invited, so both calls are answered without
		// further steps in the test.
		kestrova::sim::peer("sip:bob@remote.org")->setAnswer(kestrova::sim::Peer::Answer::Accept);
		kestrova::sim::peer("sip:carol@remote.org")->setAnswer(kestrova::sim::Peer::Answer::Accept);
		const auto bob = outgoingCall("sip:bob@remote.org");
		const auto carol = outgoingCall("sip:carol@remote.org");
		QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 2, waitLimit(5000));
		// The signal only asks for the merge, which runs in the core thread. The conference can be
		// read once that thread has been synchronised.
		emit mList->lMergeAll();
		syncCoreThread();
		const auto conference = bob->getConference();
		QVERIFY(conference);
		QCOMPARE(carol->getConference(), conference);
		QCOMPARE(conference->getSubject(), std::string("Local group call"));
		// Merging again reuses the conference the user administers.
		const auto dave = incomingCall("sip:dave@remote.org");
		runInCoreThread([&] { dave->accept(); });
		emit mList->lMergeAll();
		syncCoreThread();
		QCOMPARE(dave->getConference(), conference);
	}

	void mergeWithoutAccountShowsTheFailure() {
		// Calls can still be placed without a default account, but the merge must fail and say so.
		// The window is created before the merge so that it can collect the message.
		runInCoreThread([this] { core()->setDefaultAccount(nullptr); });
		ToastWindow window; // the main window: no calls window is open
		outgoingCall("sip:bob@remote.org");
		outgoingCall("sip:carol@remote.org");
		QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 2, waitLimit(5000));
		emit mList->lMergeAll();
		QTRY_COMPARE_WITH_TIMEOUT(window.toasts(), QStringList{"Error|Failed to merge calls !|false"}, waitLimit(5000));
	}

	void dataEdgeCases() {
		incomingCall("sip:bob@remote.org");
		QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 1, waitLimit(5000));
		QVERIFY(!mList->data(mList->index(0), Qt::EditRole).isValid());
		QVERIFY(!mList->data(mList->index(-1), Qt::DisplayRole).isValid());
		QVERIFY(!mList->data(mList->index(1), Qt::DisplayRole).isValid());
		auto *gui = mList->data(mList->index(0), Qt::DisplayRole).value<CallGui *>();
		QVERIFY(gui);
		auto *again = mList->data(mList->index(0), Qt::DisplayRole).value<CallGui *>();
		QVERIFY(again != gui); // a new handle per read
		// The two handles differ, yet they lead to the CallCore the list holds for row 0, so
		// deleting a handle leaves the row intact.
		QCOMPARE(gui->getCore(), mList->getAt<CallCore>(0));
		delete gui;
		delete again;
		// No call has this id, so the lookup gives null rather than some other call.
		QVERIFY(!mList->findCallByCallId("CALL-1"));
	}

	void proxyFilter_data() {
		QTest::addColumn<QString>("filter");
		QTest::addColumn<bool>("showCurrent");
		QTest::addColumn<QStringList>("rows");
		// Rows keep the order in which the calls came in: bob first, then carol.
		const QString bob = "sip:bob@remote.org";
		const QString carol = "sip:carol.x@remote.org";
		QTest::newRow("empty") << "" << true << QStringList{bob, carol};
		QTest::newRow("star") << "*" << true << QStringList{bob, carol};
		// Bob's call came first and is therefore the current one while both ring, so hiding the
		// current call leaves carol.
		QTest::newRow("star without the current call") << "*" << false << QStringList{carol};
		QTest::newRow("case") << "BOB" << true << QStringList{bob};
		QTest::newRow("dot is literal") << "l.x" << true << QStringList{carol};
		// As a pattern, "b+" would match the b in bob. No rows at all shows that the plus is taken
		// as plain text.
		QTest::newRow("plus is literal") << "b+" << true << QStringList{};
	}
	void proxyFilter() {
		QFETCH(QString, filter);
		QFETCH(bool, showCurrent);
		QFETCH(QStringList, rows);
		incomingCall("sip:bob@remote.org");
		incomingCall("sip:carol.x@remote.org");
		QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 2, waitLimit(5000));
		CallProxy proxy;
		proxy.setSourceModel(mList.get());
		proxy.setShowCurrentCall(showCurrent);
		proxy.setFilterText(filter);
		proxy.invalidateFilter();
		QStringList shown;
		for (int row = 0; row < proxy.rowCount(); ++row) {
			auto *gui = proxy.getAt(row).value<CallGui *>();
			shown << gui->getCoreRaw()->getRemoteAddress();
			delete gui;
		}
		QCOMPARE(shown, rows);
	}

	// Guards a proxy moved to another list that kept relaying the former list's meeting flag (and
	// a list set again that relayed each change twice).
	void proxyRelaysTheMeetingFlagOfItsListOnly_data() {
		QTest::addColumn<bool>("sameList");
		QTest::newRow("another list") << false;
		QTest::newRow("the same list again") << true;
	}
	void proxyRelaysTheMeetingFlagOfItsListOnly() {
		QFETCH(bool, sameList);
		CallList former;
		CallList next;
		// In the second case this refers to former itself, so the proxy is given the same list
		// twice. In the first it is a different list.
		CallList &list = sameList ? former : next;
		CallProxy proxy;
		proxy.setSourceModel(&former);
		proxy.setSourceModel(&list);
		// Set up after both lists were assigned, so signals raised by the assignment itself are
		// not counted.
		QSignalSpy relayed(&proxy, &CallProxy::haveNonAdminMeetingChanged);
		// The former list changes first. If the proxy still relayed it, the count below would be 2
		// instead of 1.
		if (!sameList) former.setHaveNonAdminMeeting(true);
		list.setHaveNonAdminMeeting(true);
		// Relayed in a later turn: every change posted so far is delivered.
		QCoreApplication::sendPostedEvents();
		QCOMPARE(relayed.count(), 1);
		QVERIFY(proxy.getHaveNonAdminMeeting());
		// Here former is still the proxy's list, so the remaining check, that its changes go
		// unheard, does not apply.
		if (sameList) return;
		former.setHaveNonAdminMeeting(false);
		QCoreApplication::sendPostedEvents();
		QCOMPARE(relayed.count(), 1);
	}

	// Guards the current call after a reload of the list: the reloaded row, not the object it
	// replaced (or no call at all).
	void reloadDuringACallMakesTheReloadedRowCurrent() {
		const auto call = incomingCall("sip:bob@remote.org");
		runInCoreThread([&] { call->accept(); });
		QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), kestrova::Call::State::StreamsRunning, waitLimit(5000));
		settle();
		// Holding a shared pointer keeps the old object alive, so the reloaded one cannot take
		// over its memory address and the comparison of pointers below stays reliable.
		const QSharedPointer<CallCore> before = mList->getAt<CallCore>(0);
		QCOMPARE(mList->getCurrentCallCore(), before);
		emit mList->lUpdate();
		QTRY_VERIFY_WITH_TIMEOUT(mList->getAt<CallCore>(0) != before, waitLimit(5000));
		QCOMPARE(mList->rowCount(), 1);
		QVERIFY(mList->getCurrentCallCore());
		// The current call must be the very object now in row 0. Comparing addresses alone would
		// not notice a leftover of the replaced row, since both belong to bob.
		QCOMPARE(mList->getCurrentCallCore(), mList->getAt<CallCore>(0));
		QCOMPARE(currentRemote(), QString("sip:bob@remote.org"));
	}

	void proxyKeepsOneHandlePerCurrentCall() {
		CallProxy proxy;
		proxy.setSourceModel(mList.get());
		QVERIFY(!proxy.getCurrentCall());
		incomingCall("sip:bob@remote.org");
		// The spy can follow the call because the proxy passes the change on in a later turn of
		// this thread.
		QSignalSpy changed(&proxy, &CallProxy::currentCallChanged);
		QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, waitLimit(5000)); // relayed in a later turn
		CallGui *handle = proxy.getCurrentCall();
		QVERIFY(handle);
		// Reading twice gives the same pointer, unlike the list's data(), which makes a new handle
		// each time. The test therefore does not delete it.
		QCOMPARE(proxy.getCurrentCall(), handle);
		QVERIFY(proxy.getHaveCall());
	}
};

ORVELLE_TEST(CallListTest)
#include "CallListTest.moc"
